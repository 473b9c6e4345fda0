/*
 * Shows a panel's view inside the level, pops its frame open and toggles its buttons. The frame
 * and button helpers do nothing for an unset reference.
 */
#include "screens/common/InLevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "framework/ui/TBUIBaseView.h"
#include "lockwise/fsm/LWEvent.h"
#include "screens/common/PanelEvents.h"
#include "widgets/buttons/TBButtonScale.h"

namespace lockwise {

namespace {
constexpr float kPopSeconds = 0.3f;
}

void ShowInLevel(Tamber::TBUIBaseView& view) {
  // Only a parentless root is announced, so a view that is opened again keeps the parent it was
  // given.
  if (!view.gameObject()->parent()) RaiseEvent(LWEvent::LWUI_GameUI_AddChild, &view);
  // A view hidden before anyone took it in shows too.
  view.gameObject()->SetActive(true);
}

void PopOpen(const engine::Ref<engine::RectTransform>& box) {
  engine::RectTransform* frame = box.Get();
  if (!frame) return;
  // A tween left from an earlier opening would go on writing the scale against the new one.
  engine::Tweens::Kill(*frame);
  frame->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(*frame, {1, 1, 1}, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void SetShown(const engine::Ref<Tamber::TBButtonScale>& button, bool shown) {
  if (Tamber::TBButtonScale* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace lockwise
