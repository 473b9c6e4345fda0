/*
 * Turns a collider's settings and transform into a world-space circle or polygon and answers
 * point, ray and overlap tests on it. worldShape() clears the collider's buffer, lets the
 * subclass's BuildShape() fill it, then derives the bounds. The tests share that shape and reject
 * empty ones first. Overlap() on two shapes needs no collider, which lets the trigger step compare
 * stored snapshots.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/ShapeMath.h"

namespace engine {
namespace {

Rect BoundsOf(const Collider2D::WorldShape& s) {
  if (s.circle) return {s.center.x - s.radius, s.center.y - s.radius, 2 * s.radius, 2 * s.radius};
  if (s.points.empty()) return {};
  float x0 = s.points[0].x, x1 = x0, y0 = s.points[0].y, y1 = y0;
  for (const Vec2& p : s.points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Polygons are judged by point count alone, so a box of size zero still counts as a shape. Callers
// check this first because the edge loops start at n - 1 and PolygonPolygon reads points[0].
bool Empty(const Collider2D::WorldShape& s) { return s.circle ? s.radius <= 0 : s.points.size() < 3; }

bool CirclePolygon(const Collider2D::WorldShape& c, const Collider2D::WorldShape& p) {
  // Catches a circle deep inside the polygon, where no edge lies within the radius.
  if (shape::PointInPolygon(p.points, c.center)) return true;
  const float r2 = c.radius * c.radius;
  const size_t n = p.points.size();
  // j trails i and starts at the last point, so the closing edge is tested too.
  for (size_t i = 0, j = n - 1; i < n; j = i++)
    if (shape::SegmentDistanceSquared(p.points[j], p.points[i], c.center) <= r2) return true;
  return false;
}

bool PolygonPolygon(const Collider2D::WorldShape& a, const Collider2D::WorldShape& b) {
  const size_t na = a.points.size(), nb = b.points.size();
  for (size_t i = 0, j = na - 1; i < na; j = i++)
    for (size_t k = 0, l = nb - 1; k < nb; l = k++)
      if (shape::SegmentsIntersect(a.points[j], a.points[i], b.points[l], b.points[k])) return true;
  // No crossing edges: one contains the other or they are apart.
  return shape::PointInPolygon(b.points, a.points[0]) || shape::PointInPolygon(a.points, b.points[0]);
}

}  // namespace

// Unregistering again after OnDisable() is harmless, since it erases by value and finds nothing.
Collider2D::~Collider2D() { Physics2D::Unregister(this); }

void Collider2D::OnEnable() { Physics2D::Register(this); }
void Collider2D::OnDisable() { Physics2D::Unregister(this); }

// The reference points at this collider's one buffer, so the next call on the same collider
// overwrites it.
const Collider2D::WorldShape& Collider2D::worldShape() const {
  m_shape.circle = false;
  m_shape.center = {};
  m_shape.radius = 0;
  m_shape.points.clear();
  BuildShape(transform()->localToWorld(), m_shape);
  m_shape.bounds = BoundsOf(m_shape);
  return m_shape;
}

float Collider2D::planeZ() const { return transform()->position().z; }

bool Collider2D::OverlapPoint(Vec2 p) const {
  const WorldShape& s = worldShape();
  if (Empty(s)) return false;
  if (s.circle) {
    const Vec2 d = p - s.center;
    return Vec2::Dot(d, d) <= s.radius * s.radius;
  }
  return shape::PointInPolygon(s.points, p);
}

bool Collider2D::Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const {
  const WorldShape& s = worldShape();
  if (Empty(s)) return false;
  const bool inside = s.circle ? Vec2::Dot(origin - s.center, origin - s.center) <= s.radius * s.radius
                               : shape::PointInPolygon(s.points, origin);
  if (inside) {
    // A cast from inside has no surface to report, so the normal faces back along the ray.
    hit = {const_cast<Collider2D*>(this), origin, -dir, 0, 0};
    return true;
  }
  float best = maxDistance;
  bool found = false;
  Vec2 normal;
  if (s.circle) {
    float t = 0;
    if (shape::RaysCircle(origin, dir, s.center, s.radius, maxDistance, t)) {
      best = t;
      found = true;
      normal = (origin + dir * t - s.center) / s.radius;
    }
  } else {
    const size_t n = s.points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float t = 0;
      // Passing best as the limit shrinks the search, so edges beyond the nearest hit so far are
      // rejected.
      if (!shape::RaySegment(origin, dir, s.points[j], s.points[i], best, t)) continue;
      // On an exact tie, as at a shared corner, the first edge found keeps its normal.
      if (found && t >= best) continue;
      best = t;
      found = true;
      const Vec2 e = s.points[i] - s.points[j];
      Vec2 nrm{e.y, -e.x};
      const float len = nrm.Length();
      if (len > 0) nrm = nrm / len;
      // Turning the normal against the ray makes the result independent of the winding of the
      // points.
      if (Vec2::Dot(nrm, dir) > 0) nrm = -nrm;
      normal = nrm;
    }
  }
  if (!found) return false;
  // A hit at 4 on a cast of 10 gives fraction 0.4; an infinite or zero length gives 0.
  hit = {const_cast<Collider2D*>(this), origin + dir * best, normal, best,
         std::isfinite(maxDistance) && maxDistance > 0 ? best / maxDistance : 0};
  return true;
}

bool Collider2D::Overlap(const WorldShape& a, const WorldShape& b) {
  if (Empty(a) || Empty(b)) return false;
  if (!shape::BoundsOverlap(a.bounds, b.bounds)) return false;
  if (a.circle && b.circle) {
    const Vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return Vec2::Dot(d, d) <= r * r;
  }
  if (a.circle) return CirclePolygon(a, b);
  if (b.circle) return CirclePolygon(b, a);
  return PolygonPolygon(a, b);
}

bool Collider2D::Overlap(const Collider2D& a, const Collider2D& b) {
  WorldShape sa = a.worldShape();
  return Overlap(sa, b.worldShape());
}

void BoxCollider2D::BuildShape(const Affine2D& m, WorldShape& out) const {
  const Vec2 h = m_size * 0.5f;
  const Vec2 o = m_offset;
  out.points.push_back(m.Apply({o.x - h.x, o.y - h.y}));
  out.points.push_back(m.Apply({o.x + h.x, o.y - h.y}));
  out.points.push_back(m.Apply({o.x + h.x, o.y + h.y}));
  out.points.push_back(m.Apply({o.x - h.x, o.y + h.y}));
}

void CircleCollider2D::BuildShape(const Affine2D& m, WorldShape& out) const {
  // Lengths carry no sign, so a mirrored scale keeps the radius positive. Lengths 2 and 3 turn a
  // radius of 0.5 into 1.5.
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  const float sy = std::sqrt(m.c * m.c + m.d * m.d);
  out.circle = true;
  out.center = m.Apply(m_offset);
  out.radius = m_radius * std::max(sx, sy);
}

void PolygonCollider2D::BuildShape(const Affine2D& m, WorldShape& out) const {
  // Leaving the points empty makes Empty() reject the shape in each test.
  if (m_points.size() < 3) return;
  // The offset is added before the transform, so it turns and scales with the object.
  for (const Vec2& p : m_points) out.points.push_back(m.Apply(p + m_offset));
}

}  // namespace engine
