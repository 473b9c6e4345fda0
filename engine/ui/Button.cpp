/*
 * Left clicks and submits both go through Press, which raises onClick only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/events/EventData.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  m_onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
