/*
 * Gives both button types the same OnClick call, although TBButtonScale exposes its click event as
 * a member and engine::Button through a function.
 */
#include "screens/common/PanelButtons.h"

#include "engine/ui/Button.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

void OnClick(const engine::Ref<Tamber::TBButtonScale>& button, std::function<void()> handler) {
  if (Tamber::TBButtonScale* b = button.Get()) b->onClick.AddListener(std::move(handler));
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
  if (engine::Button* b = button.Get()) b->onClick().AddListener(std::move(handler));
}

}  // namespace lockwise
