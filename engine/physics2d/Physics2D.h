#pragma once
// 2D queries over the enabled colliders of active objects, and the trigger
// step that the engine's physics phase runs once per frame.
//
// Layer masks select objects by GameObject::layer() (bit 1 << layer).
// Results of "All" queries come in hit order: ray casts by distance (nearest
// first), point queries in the order colliders were enabled. The vector
// forms reuse the caller's vector (no allocation once it has grown).

#include <limits>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);

  // A cast within the plane: origin + direction * [0, distance].
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              int layerMask = kAllLayers);
  static int RaycastAll(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out,
                        float distance = kInfinity, int layerMask = kAllLayers);

  // A 3D ray (e.g. from a camera) through the colliders' planes (each at
  // its object's world z); hits where the ray pierces a shape, nearest first.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = kInfinity,
                                         int layerMask = kAllLayers);
  static int GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& out, float distance = kInfinity,
                                   int layerMask = kAllLayers);

  // Whether queries report trigger colliders (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // Whether the two colliders are in contact as of the last trigger step.
  static bool IsTouching(const Collider2D& a, const Collider2D& b);

  // The trigger step: finds pairs (at least one a trigger) that began or
  // stopped overlapping since the last step, re-testing only pairs where a
  // collider moved, changed or appeared, and notifies both objects. Installed
  // in the engine's physics phase when the first collider is enabled.
  static void Simulate();

  // Enabled colliders, in the order they were enabled.
  static const std::vector<Collider2D*>& colliders();

  // Forgets all contacts without notifying (tests).
  static void ResetContacts();

 private:
  friend class Collider2D;
  static void Register(Collider2D* collider);
  static void Unregister(Collider2D* collider);
};

}  // namespace engine
