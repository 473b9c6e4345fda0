/*
 * Turns pointer events into a scale change, a click event and repeated long-press events. Down and
 * up set the scale and m_isDown; onLoop, which the scheduler runs while a long-press button is
 * active, polls m_isDown and raises onLongPress.
 */
#include "widgets/buttons/TBButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/EventData.h"
#include "engine/ui/Image.h"
#include "widgets/buttons/TBGreySwitch.h"
#include "widgets/buttons/TBLongPressLoop.h"

namespace Tamber {

void TBButtonScale::Awake() {
  // An image assigned beforehand keeps the material it has; one found here gets its own, so its
  // grey keyword is not shared with other images.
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
  StartLongPressLoop<&TBButtonScale::onLoop>(this, m_isLongPress, m_loopRegistered);
}

void TBButtonScale::OnDisable() {
  m_isDown = false;
  StopLongPressLoop<&TBButtonScale::onLoop>(this, m_loopRegistered);
}

void TBButtonScale::onLoop(float) {
  // There is no hold delay and the tick's time is ignored: the first tick after the press already
  // raises the event.
  if (m_isDown) onLongPress.Invoke();
}

}  // namespace Tamber
