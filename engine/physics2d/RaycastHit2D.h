#pragma once
// Result of a 2D ray or point query.

#include "engine/math/Vec.h"

namespace engine {

class Collider2D;

// A ray in world space (3D, for rays from a camera through 2D colliders).
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;  // valid until the next frame's destroys
  Vec2 point;                      // world point of the hit
  Vec2 normal;                     // surface normal (2D casts; (0,0) for ray intersections)
  float distance = 0;              // along the ray, world units
  float fraction = 0;              // distance / cast length (0 for unbounded casts)
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
