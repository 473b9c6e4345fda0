/*
 * Stateless geometry on points, segments, circles and boxes, from which the collider tests are
 * built. Touching counts as a hit: limits are inclusive, and small tolerances absorb rounding. The
 * ray functions leave t unwritten on a miss.
 */
#include "engine/physics2d/ShapeMath.h"

#include <algorithm>
#include <cmath>

namespace engine::shape {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Gives the side of line a-b on which c lies: for (0,0), (1,0) and (0,1) the cross product is 1,
// so the result is 1. Near zero counts as collinear.
int Orientation(Vec2 a, Vec2 b, Vec2 c) {
  const float v = Cross(b - a, c - a);
  constexpr float eps = 1e-7f;
  return v > eps ? 1 : (v < -eps ? -1 : 0);
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) - 1e-6f <= p.x && p.x <= std::max(a.x, b.x) + 1e-6f &&
         std::min(a.y, b.y) - 1e-6f <= p.y && p.y <= std::max(a.y, b.y) + 1e-6f;
}

}  // namespace

bool PointInPolygon(std::span<const Vec2> poly, Vec2 p) {
  const size_t n = poly.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // Points on an edge count as inside.
    if (SegmentDistanceSquared(a, b, p) < 1e-10f) return true;
    // Counting only one end as above skips horizontal edges, which keeps the division valid, and
    // stops a shared vertex from being counted twice.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

float SegmentDistanceSquared(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float len2 = Vec2::Dot(ab, ab);
  // A zero-length segment uses t = 0, giving the distance to a.
  float t = len2 > 0 ? Vec2::Dot(p - a, ab) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const Vec2 d = p - (a + ab * t);
  return Vec2::Dot(d, d);
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
  const int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  if (o1 == 0 && OnSegment(a, b, c)) return true;
  if (o2 == 0 && OnSegment(a, b, d)) return true;
  if (o3 == 0 && OnSegment(c, d, a)) return true;
  if (o4 == 0 && OnSegment(c, d, b)) return true;
  return false;
}

bool RaySegment(Vec2 origin, Vec2 dir, Vec2 a, Vec2 b, float maxT, float& t) {
  const Vec2 e = b - a;
  const float denom = Cross(dir, e);
  if (std::fabs(denom) < 1e-12f) return false;  // parallel
  const Vec2 ao = a - origin;
  // Origin (0,0), direction (1,0) and segment (3,-1)-(3,1) give denom 2, tr 3 and u 0.5.
  const float tr = Cross(ao, e) / denom;
  const float u = Cross(ao, dir) / denom;
  if (tr < 0 || tr > maxT || u < 0 || u > 1) return false;
  t = tr;
  return true;
}

bool RaysCircle(Vec2 origin, Vec2 dir, Vec2 center, float radius, float maxT, float& t) {
  const Vec2 oc = origin - center;
  // The formula needs a unit-length dir.
  const float b = Vec2::Dot(oc, dir);
  const float c = Vec2::Dot(oc, oc) - radius * radius;
  const float disc = b * b - c;
  if (disc < 0) return false;
  const float s = std::sqrt(disc);
  float t0 = -b - s;
  // A negative near root means the origin is inside or past the circle, so the far root is tried.
  if (t0 < 0) t0 = -b + s;
  if (t0 < 0 || t0 > maxT) return false;
  t = t0;
  return true;
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
  return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

}  // namespace engine::shape
