/*
 * Keeps a number inside a range and maps it to and from a position along one axis. Pointer input
 * becomes a fraction of the drag area, then a value, and passes through Set, which clamps, redraws
 * and notifies on change. Drawing goes the other way, from the value to a normalized fraction and
 * then to anchors or an image fill amount. The press handler stores the grab offset that later
 * drag events subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

RectTransform* ParentRect(RectTransform* rt) {
  return rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
}

}  // namespace

RectTransform* Slider::fillRect() const { return m_fillRect.Get(); }
RectTransform* Slider::handleRect() const { return m_handleRect.Get(); }

int Slider::axis() const {
  return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
  return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // Ordering the limits meets the lo <= hi precondition of std::clamp even when minValue is the
  // larger one.
  const float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
  float c = std::clamp(v, lo, hi);
  if (m_wholeNumbers) c = std::round(c);
  return c;
}

float Slider::value() const { return m_wholeNumbers ? std::round(m_value) : m_value; }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  const float c = ClampValue(v);
  if (m_value == c) return;
  m_value = c;
  UpdateVisuals();
  if (notify) m_onValueChanged.Invoke(c);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it counts as the start.
  if (std::fabs(m_maxValue - m_minValue) < 1e-9f) return 0;
  // Also works for a descending range: with min 10, max 0 and value 2.5, -7.5 / -10 gives 0.75.
  return std::clamp((value() - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(m_minValue + (m_maxValue - m_minValue) * n); }

void Slider::SetMinValue(float v) {
  m_minValue = v;
  Set(m_value, true);
  // Needed even when Set found the value unchanged, because its relative position moves: 5 in
  // 0..10 sits at 0.5, but in 4..10 at about 0.17.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  m_maxValue = v;
  Set(m_value, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool w) {
  m_wholeNumbers = w;
  // Passing the current value through Set rounds it when whole numbers are switched on, so 2.6
  // becomes 3 and listeners are told.
  Set(m_value, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  m_direction = d;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  m_shownValue = m_value;
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect()) {
    Vec2 amin{0, 0}, amax{1, 1};
    auto* image = fill->gameObject()->GetComponent<Image>();
    // A Filled image shows the fraction itself, so its rectangle keeps the full anchors and only
    // the fill amount changes.
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (reverseValue()) {
      At(amin, a) = 1 - n;
    } else {
      At(amax, a) = n;
    }
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect()) {
    Vec2 amin{0, 0}, amax{1, 1};
    // Both anchors meet at one point on the axis, so moving the value shifts the handle without
    // stretching it. Reversed with n = 0.25, the handle sits at 0.75 and the fill spans 0.75 to 1.
    At(amin, a) = At(amax, a) = reverseValue() ? 1 - n : n;
    handle->SetAnchors(amin, amax);
  }
}

bool Slider::MayDrag(const PointerEventData& data) const {
  return isActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& data, const Camera* camera) {
  RectTransform* area = ParentRect(handleRect());
  // A slider without a usable handle parent is dragged within the fill's parent instead.
  if (!area) area = ParentRect(fillRect());
  if (!area) return;
  const Rect r = area->rect();
  const float size = axis() == 0 ? r.width : r.height;
  if (size <= 0) return;
  Vec2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, camera, local)) return;
  local -= Vec2{r.x, r.y};
  // Removing the grab offset gives the handle's centre: in an area 200 wide, a pointer at 150
  // grabbed 10 past the centre gives 0.7.
  const float v = std::clamp((At(local, axis()) - At(m_offset, axis())) / size, 0.0f, 1.0f);
  SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!MayDrag(data)) return;
  Selectable::OnPointerDown(data);
  // Reset so that a press beside the handle does not inherit an earlier grab; that press moves the
  // value at once and later drags centre the handle on the pointer.
  m_offset = {};
  RectTransform* handle = handleRect();
  if (handle &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position, data.enterEventCamera())) {
    // Grabbing the handle keeps it where it was grabbed.
    Vec2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position,
                                                                 data.pressEventCamera(), local))
      m_offset = local - handle->rect().center();
  } else {
    UpdateDrag(data, data.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& data) {
  if (!MayDrag(data)) return;
  UpdateDrag(data, data.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The public field may hold a value outside the range. It is corrected before drawing and
  // without notifying listeners.
  m_value = ClampValue(m_value);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  // Catches writes made straight to m_value, which bypass Set.
  if (m_value != m_shownValue) UpdateVisuals();
}

}  // namespace engine
