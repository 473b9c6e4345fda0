/*
 * Moves a content rectangle inside a view in response to drags, the wheel, scrollbars and its own
 * momentum. UpdateBounds measures both rectangles in the view's space, and the limit, position and
 * scrollbar calculations read those cached bounds, so they must be refreshed after anything moves.
 * Input handlers place the content at once. LateUpdate then applies spring and inertia, derives
 * velocity from a drag, and updates scrollbars and listeners if something changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventData.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Critically damped spring towards `target` (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor avoids a division by zero, so an elasticity of 0 snaps back almost at once.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step reached or passed the target from either side. Going from 0 to 10, a result
  // of 10.2 becomes 10 and the velocity 0, so the spring does not oscillate.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

// The listeners capture `this`, so they must be gone before the object is.
ScrollRect::~ScrollRect() { DetachScrollbars(); }

RectTransform* ScrollRect::content() const { return m_content.Get(); }
void ScrollRect::SetContent(RectTransform* c) { m_content = c; }
RectTransform* ScrollRect::viewport() const { return m_viewport.Get(); }

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = m_viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return m_verticalScrollbar.Get(); }

// Both bars are detached and attached again, so the one that did not change does not end up with
// two listeners. While disabled, attaching is left to OnEnable.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
  DetachScrollbars();
  m_horizontalScrollbar = s;
  if (isActiveAndEnabled()) AttachScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
  DetachScrollbars();
  m_verticalScrollbar = s;
  if (isActiveAndEnabled()) AttachScrollbars();
}

void ScrollRect::AttachScrollbars() {
  if (Scrollbar* h = m_horizontalScrollbar.Get()) {
    m_hListener = h->onValueChanged().AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    // Remembers which bar holds the listener, because the public scrollbar field may point
    // elsewhere by the time of detaching.
    m_hAttached = h;
  }
  if (Scrollbar* v = m_verticalScrollbar.Get()) {
    m_vListener = v->onValueChanged().AddListener([this](float x) { SetVerticalNormalizedPosition(x); });
    m_vAttached = v;
  }
}

// Resetting the references makes a repeated call harmless, as happens when OnDisable is followed
// by the destructor.
void ScrollRect::DetachScrollbars() {
  if (Scrollbar* h = m_hAttached.Get()) h->onValueChanged().RemoveListener(m_hListener);
  if (Scrollbar* v = m_vAttached.Get()) v->onValueChanged().RemoveListener(m_vListener);
  m_hAttached.Reset();
  m_vAttached.Reset();
}

void ScrollRect::OnEnable() {
  AttachScrollbars();
  // Makes the next LateUpdate with content publish the position even if nothing has moved.
  m_hasPrevData = false;
}

void ScrollRect::OnDisable() {
  DetachScrollbars();
  m_dragging = false;
  m_scrolling = false;
  m_velocity = {};
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  m_viewBounds = view ? view->rect() : Rect{};
  RectTransform* c = content();
  if (!c || !view) {
    m_contentBounds = {};
    return;
  }
  Vec3 corners[4];
  // All four corners are needed, because rotation or a negative scale can make any of them the
  // extreme one.
  c->GetWorldCorners(corners);
  const Affine2D toView = view->worldToLocal();
  Vec2 lo = toView.Apply(corners[0].xy()), hi = lo;
  for (const Vec3& w : corners) {
    const Vec2 p = toView.Apply(w.xy());
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Vec2 size = hi - lo;
  Vec2 center = (lo + hi) * 0.5f;
  // Content smaller than the view counts as filling it, placed by its pivot.
  const Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = Size(m_viewBounds, a) - At(size, a);
    if (excess > 0) {
      // Grows the bounds away from the pivot. For a view 100 high, content 40 high and pivot y =
      // 1, the excess is 60 and the centre drops by 30, which leaves the top edge where it was.
      At(center, a) -= excess * (At(pivot, a) - 0.5f);
      At(size, a) = Size(m_viewBounds, a);
    }
  }
  m_contentBounds = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// The result is the correction to add to a position to bring the content back. For a view from 0
// to 100 and content from -20 to 180, a delta of 50 puts the left edge at 30 and gives -30. Gaps
// up to 0.001 are ignored as rounding noise.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (m_movementType == MovementType::Unrestricted) return offset;
  if (m_horizontal) {
    const float minOffset = m_viewBounds.x - (m_contentBounds.x + delta.x);
    const float maxOffset = m_viewBounds.xMax() - (m_contentBounds.xMax() + delta.x);
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (m_vertical) {
    const float minOffset = m_viewBounds.y - (m_contentBounds.y + delta.y);
    const float maxOffset = m_viewBounds.yMax() - (m_contentBounds.yMax() + delta.y);
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = over < 0 ? -1.0f : 1.0f;
  // Rises ever more slowly and approaches `viewSize`. A pull of 100 on a view of 200 yields about
  // 43.1.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// An axis that is switched off keeps its current coordinate. The bounds are measured again after a
// move because callers go on to read them.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  if (!m_horizontal) position.x = current.x;
  if (!m_vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // Pressing on a coasting view stops it, even if no drag follows.
  m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != InputButton::Left || !isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  // Stays at zero if the conversion below fails. Cursor and content position are recorded
  // together, as OnDrag measures travel from this pair.
  m_pointerStartLocalCursor = {};
  if (RectTransform* view = viewRect())
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, data.pressEventCamera(),
                                                             m_pointerStartLocalCursor);
  m_contentStartPosition = content()->anchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!m_dragging || data.button != InputButton::Left || !isActiveAndEnabled() || !content()) return;
  RectTransform* view = viewRect();
  Vec2 cursor;
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                         data.pressEventCamera(), cursor))
    return;
  UpdateBounds();
  // Uses the total travel since the drag began, not the last step, so limits applied in earlier
  // frames do not build up into a drift from the pointer.
  Vec2 position = m_contentStartPosition + (cursor - m_pointerStartLocalCursor);
  // The bounds describe the content where it is now, so the offset is asked for the move from
  // there.
  const Vec2 offset = CalculateOffset(position - content()->anchoredPosition());
  // Puts the content exactly on the edge, which is the final result for clamped movement. Elastic
  // movement then gives back part of the pull.
  position += offset;
  if (m_movementType == MovementType::Elastic) {
    // Past the edge the content follows the pointer less and less.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  // The velocity is kept, which lets LateUpdate carry the movement on after release.
  m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content()) return;
  UpdateBounds();
  // Wheel up moves the content down (shows what is above).
  Vec2 delta = data.scrollDelta;
  delta.y *= -1;
  if (m_vertical && !m_horizontal) {
    // A view that scrolls on one axis takes the stronger wheel axis. In a vertical view a wheel
    // delta of (3, 1) scrolls by 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (m_horizontal && !m_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (data.IsScrolling()) m_scrolling = true;
  Vec2 position = content()->anchoredPosition() + delta * m_scrollSensitivity;
  // Clamped content is limited right here. Elastic content may pass the edge and is pulled back in
  // LateUpdate.
  if (m_movementType == MovementType::Clamped)
    position += CalculateOffset(position - content()->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  // With no delta this is how far the content is out of range at the moment.
  Vec2 offset = CalculateOffset({});
  // Nothing runs during a drag, since the pointer owns the position then, or when the content is
  // at rest within its limits.
  if (dt > 0 && !m_dragging && (!(offset == Vec2{}) || !(m_velocity == Vec2{}))) {
    Vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (m_movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(m_velocity, a);
        // While wheel input arrives the spring is three times slower, so it resists the scrolling
        // less.
        const float smooth = m_scrolling ? m_elasticity * 3 : m_elasticity;
        At(position, a) = SmoothDamp(At(position, a), At(position, a) + At(offset, a), speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(m_velocity, a) = speed;
      } else if (m_inertia) {
        // Raising the rate to the elapsed time makes the decay independent of frame rate. At
        // 0.135, a speed of 1000 falls to 135 after one second however many frames that took.
        float v = At(m_velocity, a) * std::pow(m_decelerationRate, dt);
        // Exponential decay never reaches zero, so speeds under 1 unit per second are cut off to
        // let the view come to rest.
        if (std::fabs(v) < 1) v = 0;
        At(m_velocity, a) = v;
        At(position, a) += v * dt;
      } else {
        At(m_velocity, a) = 0;
      }
    }
    if (m_movementType == MovementType::Clamped) {
      // Inertia may have carried the content past an edge. The new offset also replaces the old
      // one for the scrollbar sizes below.
      offset = CalculateOffset(position - c->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (m_dragging && m_inertia && dt > 0 && m_hasPrevData) {
    const Vec2 v = (c->anchoredPosition() - m_prevPosition) / dt;
    // Smooths the pointer speed over several frames. A frame of 0.02 s moves the velocity 20% of
    // the way to the new value, and frames of 0.1 s or more take it over entirely.
    m_velocity = Vec2::Lerp(m_velocity, v, std::min(1.0f, dt * 10));
  }
  // Bounds are compared as well as the position, because resizing the view or the content changes
  // the normalized position without any scrolling.
  if (!m_hasPrevData || !(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
      !(c->anchoredPosition() == m_prevPosition)) {
    UpdateScrollbars(offset);
    m_onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  // Holds for one LateUpdate only; OnScroll sets it again while the wheel turns.
  m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content()) m_prevPosition = c->anchoredPosition();
  m_prevViewBounds = m_viewBounds;
  m_prevContentBounds = m_contentBounds;
  m_hasPrevData = true;
}

void ScrollRect::UpdateScrollbars(Vec2 offset) {
  if (Scrollbar* h = m_horizontalScrollbar.Get()) {
    // The handle shows the visible share and shrinks during an overpull. A view of 100 over
    // content of 400 gives 0.25, and 20 past the edge gives 0.2.
    h->SetSize(
        m_contentBounds.width > 0
            ? std::clamp((m_viewBounds.width - std::fabs(offset.x)) / m_contentBounds.width, 0.0f, 1.0f)
            : 1.0f);
    h->SetValue(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = m_verticalScrollbar.Get()) {
    v->SetSize(
        m_contentBounds.height > 0
            ? std::clamp((m_viewBounds.height - std::fabs(offset.y)) / m_contentBounds.height, 0.0f, 1.0f)
            : 1.0f);
    v->SetValue(verticalNormalizedPosition());
  }
}

float ScrollRect::NormalizedPosition(int a) const {
  const float contentSize = Size(m_contentBounds, a), viewSize = Size(m_viewBounds, a);
  // Nothing is hidden, so the division below would be by zero or less; the result is one end or
  // the other.
  if (contentSize <= viewSize) return Min(m_viewBounds, a) > Min(m_contentBounds, a) ? 1.0f : 0.0f;
  // A view starting at 0 with size 100, and content starting at -150 with size 400, give 150 / 300
  // = 0.5.
  return (Min(m_viewBounds, a) - Min(m_contentBounds, a)) / (contentSize - viewSize);
}

// Uses the bounds as last measured, whereas the single-axis getters refresh them first.
Vec2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

float ScrollRect::horizontalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedPosition(1);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

void ScrollRect::SetNormalizedPosition(float value, int a) {
  RectTransform* c = content();
  if (!c) return;
  UpdateBounds();
  const float hidden = Size(m_contentBounds, a) - Size(m_viewBounds, a);
  // Inverse of NormalizedPosition. With 300 units hidden and the view starting at 0, a value of
  // 0.25 puts the content's low edge at -75.
  const float contentMin = Min(m_viewBounds, a) - value * hidden;
  Vec3 local = c->localPosition();
  const float current = a == 0 ? local.x : local.y;
  const float target = current + contentMin - Min(m_contentBounds, a);
  // Returns before the velocity is cleared, so a scrollbar that reports back the value it was just
  // given does not stop the movement.
  if (std::fabs(current - target) <= 0.01f) return;
  (a == 0 ? local.x : local.y) = target;
  c->SetLocalPosition(local);
  // Only the axis that was set loses its momentum; the other goes on moving.
  At(m_velocity, a) = 0;
  UpdateBounds();
}

}  // namespace engine
