/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, both worked out from
 * the parent's rectangle. A rect() call climbs the chain of RectTransform parents, and the
 * placement version shared with Transform tells when a cached result is out of date. Setters store
 * inputs, so a child follows when its parent is resized.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::parentRect() const {
  if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Vec2 RectTransform::size() const {
  const Rect pr = parentRect();
  // Anchors at x 0 and 1 in a parent 400 wide with a delta of -20 give 400 - 20 = 380.
  return {(m_anchorMax.x - m_anchorMin.x) * pr.width + m_sizeDelta.x,
          (m_anchorMax.y - m_anchorMin.y) * pr.height + m_sizeDelta.y};
}

void RectTransform::SetSize(Vec2 s) {
  const Rect pr = parentRect();
  Set(m_sizeDelta,
      {s.x - (m_anchorMax.x - m_anchorMin.x) * pr.width, s.y - (m_anchorMax.y - m_anchorMin.y) * pr.height});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
  Vec2 s = size();
  (axis == Axis::Horizontal ? s.x : s.y) = value;
  SetSize(s);
}

Rect RectTransform::rect() const {
  if (m_rectVersion != placementVersion()) {
    const Vec2 s = size();
    m_rect = {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
    m_rectVersion = placementVersion();
  }
  return m_rect;
}

Vec2 RectTransform::anchorReference(const Rect& pr) const {
  // The point at the pivot's share of the way from min to max: anchors 0 and 1 with pivot 0.25
  // give 0.25, which in a parent with x -200 and width 400 is -200 + 100 = -100.
  const Vec2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
               m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
  return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vec3 RectTransform::localPosition() const {
  const Vec2 ref = anchorReference(parentRect());
  return {ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, m_localPosition.z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  // x and y are kept only as an offset from the anchor reference, while z is stored directly.
  const Vec2 ref = anchorReference(parentRect());
  m_anchoredPosition = {p.x - ref.x, p.y - ref.y};
  m_localPosition.z = p.z;
  PlacementChanged();
}

Vec2 RectTransform::offsetMin() const {
  return {m_anchoredPosition.x - m_sizeDelta.x * m_pivot.x, m_anchoredPosition.y - m_sizeDelta.y * m_pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return {m_anchoredPosition.x + m_sizeDelta.x * (1 - m_pivot.x),
          m_anchoredPosition.y + m_sizeDelta.y * (1 - m_pivot.y)};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const Rect r = rect();
  out[0] = TransformPoint({r.x, r.y, 0});
  out[1] = TransformPoint({r.x, r.yMax(), 0});
  out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = TransformPoint({r.xMax(), r.y, 0});
}

void RectTransform::CopyLayoutFrom(const RectTransform& other) {
  CopyPlacementFrom(other);
  m_anchorMin = other.m_anchorMin;
  m_anchorMax = other.m_anchorMax;
  m_pivot = other.m_pivot;
  m_anchoredPosition = other.m_anchoredPosition;
  m_sizeDelta = other.m_sizeDelta;
  PlacementChanged();
}

}  // namespace engine
