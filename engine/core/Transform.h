#pragma once
// Placement of a GameObject relative to its parent. Rotation is about z (2D);
// world z is the sum of local z values along the parent chain.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class Transform : public Component {
 public:
  Transform* parent() const;
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;

  // Moves this object under `parent` (null: the root of its scene). With
  // worldPositionStays the world placement is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  virtual Vec3 localPosition() const { return m_localPosition; }
  virtual void SetLocalPosition(Vec3 p) {
    m_localPosition = p;
    PlacementChanged();
  }
  Vec3 localEulerAngles() const { return m_localEuler; }
  void SetLocalEulerAngles(Vec3 e) {
    m_localEuler = e;
    PlacementChanged();
  }
  float localRotation() const { return m_localEuler.z; }
  Vec3 localScale() const { return m_localScale; }
  void SetLocalScale(Vec3 s) {
    m_localScale = s;
    PlacementChanged();
  }

  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  float rotation() const;  // world rotation about z in degrees
  void SetRotation(float degrees);
  Vec3 eulerAngles() const { return {0, 0, rotation()}; }
  Vec2 lossyScale() const;

  Affine2D localMatrix() const;
  Affine2D localToWorld() const;
  Affine2D worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Copies placement values only (used when cloning).
  void CopyPlacementFrom(const Transform& other);

  // Any change of a placement or of the hierarchy: world values cached by
  // every transform are computed again when next asked for.
  static void PlacementChanged() { ++s_placementVersion; }

 protected:
  // Cached values are current when stamped with this version.
  static uint64_t placementVersion() { return s_placementVersion; }

  Vec3 m_localPosition{};
  Vec3 m_localEuler{};
  Vec3 m_localScale{1, 1, 1};

 private:
  float worldZ() const;
  void UpdateWorldCache() const;

  static inline uint64_t s_placementVersion = 1;
  mutable uint64_t m_worldVersion = 0;
  mutable Affine2D m_world;
  mutable float m_worldZ = 0;
  static std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& go);
};

}  // namespace engine
