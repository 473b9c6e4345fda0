/*
 * Turns pointer events into a press scale, clicks and a held state. The scheduler polls that held
 * state through onLoop for long presses, so the callback is registered on enable and removed on
 * disable.
 */
#include "widgets/buttons/TBButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/ui/Image.h"
#include "framework/schedule/TBSchedule.h"
#include "widgets/buttons/TBGreySwitch.h"

namespace Tamber {

// An image assigned beforehand keeps its material; only one found here gets a material from
// TBGreySwitch.
void TBButtonScale::Awake() {
  if (m_image) return;
  m_image = gameObject()->GetComponent<engine::Image>();
  if (engine::Image* image = m_image.Get()) image->SetMaterial(TBGreySwitch::NewUIMaterial());
}

void TBButtonScale::SetInteractable(bool value) {
  if (value == m_Interactable) return;
  m_Interactable = value;
  if (engine::Image* image = m_image.Get()) TBGreySwitch::SetOnImage(*image, !value);
}

bool TBButtonScale::Accepts(const engine::PointerEventData& data) const {
  return m_Interactable && data.button == engine::InputButton::Left;
}

void TBButtonScale::OnPointerDown(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  transform()->SetLocalScale({scale, scale, 1});
  m_isDown = true;
}

void TBButtonScale::OnPointerUp(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  transform()->SetLocalScale({1, 1, 1});
  m_isDown = false;
}

void TBButtonScale::OnPointerClick(engine::PointerEventData& data) {
  if (!Accepts(data)) return;
  onClick.Invoke();
}

void TBButtonScale::OnEnable() {
  m_isDown = false;
  if (!m_isLongPress) return;
  if (TBSchedule* schedule = TBSchedule::SP()) {
    // RemoveSchedule in OnDisable is given the same bound method and target, so the two calls must
    // be changed together.
    schedule->AddScheduleEntry(TBLoopHandler::Bind<&TBButtonScale::onLoop>(this), this,
                               TBSchedule::DEFAULT_ENTRY_PRIORITY, false);
    m_loopRegistered = true;
  }
}

void TBButtonScale::OnDisable() {
  m_isDown = false;
  // By what was registered, not by the flag now: the flag may have changed
  // while active, and a left-over entry would call a destroyed button.
  if (!m_loopRegistered) return;
  m_loopRegistered = false;
  if (TBSchedule* schedule = TBSchedule::SP())
    schedule->RemoveSchedule(TBLoopHandler::Bind<&TBButtonScale::onLoop>(this), this);
}

// The elapsed time is ignored and there is no minimum hold: onLongPress fires on the first tick
// after the press and on each one until release.
void TBButtonScale::onLoop(float) {
  if (m_isDown) onLongPress.Invoke();
}

}  // namespace Tamber
