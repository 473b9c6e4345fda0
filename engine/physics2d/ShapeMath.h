#pragma once
// Geometry helpers of the 2D colliders (internal to physics2d).

#include <span>

#include "engine/math/Vec.h"

namespace engine::shape {

bool PointInPolygon(std::span<const Vec2> poly, Vec2 p);
float SegmentDistanceSquared(Vec2 a, Vec2 b, Vec2 p);
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Smallest t in [0, maxT] where origin + dir * t crosses segment a-b.
bool RaySegment(Vec2 origin, Vec2 dir, Vec2 a, Vec2 b, float maxT, float& t);
bool RaysCircle(Vec2 origin, Vec2 dir, Vec2 center, float radius, float maxT, float& t);
bool BoundsOverlap(const Rect& a, const Rect& b);

}  // namespace engine::shape
