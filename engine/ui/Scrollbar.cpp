/*
 * Turns pointer presses and drags into a 0..1 value and shows it by moving the handle's anchors
 * inside its parent rectangle. The input handlers compute a candidate value and hand it to Set,
 * which stores it and redraws and notifies when the effective value moved. Direction is reduced to
 * an axis index and a reverse flag, so the geometry is written once for the four directions. A
 * drag depends on the grab offset stored when it began. Value and size are public fields, so
 * LateUpdate compares them with the last shown pair to catch direct writes.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/events/EventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* Scrollbar::handleRect() const { return m_handleRect.Get(); }

// The handle's parent serves as the track. The result is null when there is no handle or its
// parent is not a RectTransform, and dragging then does nothing.
RectTransform* Scrollbar::containerRect() const {
  RectTransform* h = handleRect();
  return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

int Scrollbar::axis() const {
  return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
  return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Scrollbar::value() const {
  float v = std::clamp(m_value, 0.0f, 1.0f);
  // Snaps to evenly spaced stops that include both ends: with 5 steps, 0.3 becomes round(1.2) / 4
  // = 0.25. Requiring more than one step also keeps the divisor from being zero.
  if (m_numberOfSteps > 1) v = std::round(v * (m_numberOfSteps - 1)) / (m_numberOfSteps - 1);
  return v;
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
  // The raw value is kept (a scroll view pulled past its end passes values
  // beyond 0..1); listeners hear only changes of the clamped value.
  const float before = value();
  m_value = v;
  // Going from 1.0 to 1.2 ends here, since both clamp to 1, but m_value already holds 1.2.
  if (value() == before) return;
  UpdateVisuals();
  if (notify) m_onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
  m_size = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
  m_numberOfSteps = n;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
  m_direction = d;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  m_shownValue = m_value;
  m_shownSize = m_size;
  RectTransform* handle = handleRect();
  if (!handle) return;
  const float size = std::clamp(m_size, 0.0f, 1.0f);
  // The handle can travel only the part of the bar it does not cover. Value 0.5 with size 0.2
  // gives movement 0.4 and anchors 0.4 to 0.6; reversed, value 0.25 gives movement 0.2 and anchors
  // 0.6 to 0.8.
  const float movement = value() * (1 - size);
  Vec2 amin{0, 0}, amax{1, 1};
  const int a = axis();
  if (reverseValue()) {
    At(amin, a) = 1 - movement - size;
    At(amax, a) = 1 - movement;
  } else {
    At(amin, a) = movement;
    At(amax, a) = movement + size;
  }
  handle->SetAnchors(amin, amax);
}

void Scrollbar::UpdateDrag(const PointerEventData& data) {
  RectTransform* container = containerRect();
  RectTransform* handle = handleRect();
  if (!container || !handle) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, data.position,
                                                                data.pressEventCamera(), local))
    return;
  const Rect cr = container->rect();
  const Rect hr = handle->rect();
  // Position of the handle's lower corner if it followed the pointer.
  const Vec2 corner =
      local - m_offset - Vec2{cr.x, cr.y} - (Vec2{hr.width, hr.height} - handle->sizeDelta()) * 0.5f;
  const float parentSize = axis() == 0 ? cr.width : cr.height;
  const float remaining = parentSize * (1 - std::clamp(m_size, 0.0f, 1.0f));
  // A handle that fills the bar has no travel, and the division below would be by zero.
  if (remaining <= 0) return;
  // On a bar 200 long with size 0.2, 160 units remain, so a lower corner at 80 gives 0.5. The
  // result may leave 0..1 when the pointer runs past an end; value() clamps it.
  const float v = At(corner, axis()) / remaining;
  SetValue(reverseValue() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!isActiveAndEnabled() || !IsInteractable() || data.button != InputButton::Left) return;
  RectTransform* handle = handleRect();
  if (!handle ||
      RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position, data.enterEventCamera()))
    return;
  // A press on the bar beside the handle pages towards the press.
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position,
                                                                data.pressEventCamera(), local))
    return;
  const float towardsMax = At(local, axis()) > At(handle->rect().center(), axis()) ? 1.0f : -1.0f;
  // Pages by one handle length, but by at least 0.1 so that a tiny handle still moves noticeably.
  // The sign flips for reversed directions, where the value grows towards the lower coordinate.
  const float step = std::max(m_size, 0.1f) * (reverseValue() ? -towardsMax : towardsMax);
  SetValue(std::clamp(value() + step, 0.0f, 1.0f));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable() || data.button != InputButton::Left) return;
  RectTransform* handle = handleRect();
  if (!handle || !containerRect()) return;
  // Cleared first so that a drag begun outside the handle does not reuse an earlier grab; the
  // handle then centres on the pointer.
  m_offset = {};
  // Uses the press position, not the current one, because the pointer may have moved before the
  // drag began.
  if (RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition,
                                                         data.enterEventCamera())) {
    Vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.pressPosition,
                                                                 data.pressEventCamera(), local))
      m_offset = local - handle->rect().center();
  }
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable() || data.button != InputButton::Left) return;
  UpdateDrag(data);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::LateUpdate() {
  if (m_value != m_shownValue || m_size != m_shownSize) UpdateVisuals();
}

}  // namespace engine
