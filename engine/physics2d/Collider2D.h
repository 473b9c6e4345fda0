#pragma once
// Base of 2D colliders. A collider's shape follows its transform (position,
// rotation and scale, through the parents) and is offset in local space.
// There are no dynamics: colliders answer point and ray queries and report
// trigger contacts (see TriggerHandler2D.h).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 m_offset;
  bool m_isTrigger = false;

  ~Collider2D() override;

  Vec2 offset() const { return m_offset; }
  void SetOffset(Vec2 o) { m_offset = o; }
  bool isTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool t) { m_isTrigger = t; }

  // The shape in world space: a circle, or a closed polygon (any simple
  // polygon, convex or not).
  struct WorldShape {
    bool circle = false;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;
    Rect bounds;
    bool operator==(const WorldShape&) const = default;
  };
  // Rebuilt from the current transform on every call.
  const WorldShape& worldShape() const;
  // World axis-aligned bounds.
  Rect bounds() const { return worldShape().bounds; }
  // World z of the collider's plane.
  float planeZ() const;

  bool OverlapPoint(Vec2 worldPoint) const;
  // Casts the segment origin + dir * [0, maxDistance] (dir normalised);
  // a cast that starts inside hits at distance 0.
  bool Raycast(Vec2 origin, Vec2 dir, float maxDistance, RaycastHit2D& hit) const;
  static bool Overlap(const Collider2D& a, const Collider2D& b);
  static bool Overlap(const WorldShape& a, const WorldShape& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Fills out.circle/center/radius or out.points; bounds are computed after.
  virtual void BuildShape(const Affine2D& localToWorld, WorldShape& out) const = 0;

 private:
  friend class Physics2D;
  mutable WorldShape m_shape;
  // State of the last trigger step.
  WorldShape m_stepShape;
  bool m_stepValid = false;
  bool m_stepMoved = false;
  bool m_stepTrigger = false;
  int m_stepLayer = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 m_size{1, 1};
  Vec2 size() const { return m_size; }
  void SetSize(Vec2 s) { m_size = s; }

 protected:
  void BuildShape(const Affine2D& localToWorld, WorldShape& out) const override;
};

// The radius scales with the larger of the object's two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  float m_radius = 0.5f;
  float radius() const { return m_radius; }
  void SetRadius(float r) { m_radius = r; }

 protected:
  void BuildShape(const Affine2D& localToWorld, WorldShape& out) const override;
};

// One closed path in local space; fewer than three points hit nothing.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  const std::vector<Vec2>& points() const { return m_points; }
  void SetPoints(std::vector<Vec2> p) { m_points = std::move(p); }

 protected:
  void BuildShape(const Affine2D& localToWorld, WorldShape& out) const override;
};

}  // namespace engine
