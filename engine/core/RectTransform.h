#pragma once
// Transform of UI objects: placed by anchors inside the parent's rectangle.

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return m_anchorMin; }
  Vec2 anchorMax() const { return m_anchorMax; }
  Vec2 pivot() const { return m_pivot; }
  Vec2 anchoredPosition() const { return m_anchoredPosition; }
  Vec2 sizeDelta() const { return m_sizeDelta; }
  void SetAnchorMin(Vec2 v) { Set(m_anchorMin, v); }
  void SetAnchorMax(Vec2 v) { Set(m_anchorMax, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    Set(m_anchorMin, min);
    Set(m_anchorMax, max);
  }
  void SetPivot(Vec2 v) { Set(m_pivot, v); }
  void SetAnchoredPosition(Vec2 v) { Set(m_anchoredPosition, v); }
  void SetSizeDelta(Vec2 v) { Set(m_sizeDelta, v); }

  // Size resolved against the parent's rectangle.
  Vec2 size() const;
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;

  // Rectangle in local space (the pivot sits at the origin).
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;

  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 p) override;

  void CopyLayoutFrom(const RectTransform& other);

 private:
  static void Set(Vec2& field, Vec2 value) {
    field = value;
    PlacementChanged();
  }
  Rect parentRect() const;
  Vec2 anchorReference(const Rect& parent) const;

  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{};
  Vec2 m_sizeDelta{100, 100};
  // rect(), kept until a placement changes (it depends on every ancestor).
  mutable uint64_t m_rectVersion = 0;
  mutable Rect m_rect;
};

}  // namespace engine
