#pragma once
// A scroll view: the content rectangle moves inside the viewport (which
// should carry a RectMask2D to clip it) when dragged or scrolled, with
// elastic limits (it can be pulled past its edges and springs back),
// clamped limits or none, inertia after release, and optional scrollbars
// kept in step. Movement runs in LateUpdate on unscaled time.
//
// Derived views (paged views) override the drag handlers or LateUpdate and
// call these versions for the standard behaviour.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> m_content;
  Ref<RectTransform> m_viewport;  // null: this object's rectangle
  bool m_horizontal = true;
  bool m_vertical = true;
  MovementType m_movementType = MovementType::Elastic;
  float m_elasticity = 0.1f;  // seconds to spring back
  bool m_inertia = true;
  float m_decelerationRate = 0.135f;  // velocity kept per second
  float m_scrollSensitivity = 1;
  Ref<Scrollbar> m_horizontalScrollbar;
  Ref<Scrollbar> m_verticalScrollbar;
  ValueEvent<Vec2> m_onValueChanged;  // normalized position

  ~ScrollRect() override;

  RectTransform* content() const;
  void SetContent(RectTransform* c);
  RectTransform* viewport() const;
  RectTransform* viewRect() const;  // viewport, or this object's rectangle
  bool horizontal() const { return m_horizontal; }
  void SetHorizontal(bool h) { m_horizontal = h; }
  bool vertical() const { return m_vertical; }
  void SetVertical(bool v) { m_vertical = v; }
  MovementType movementType() const { return m_movementType; }
  void SetMovementType(MovementType m) { m_movementType = m; }
  bool inertia() const { return m_inertia; }
  void SetInertia(bool i) { m_inertia = i; }
  Scrollbar* horizontalScrollbar() const;
  void SetHorizontalScrollbar(Scrollbar* s);
  Scrollbar* verticalScrollbar() const;
  void SetVerticalScrollbar(Scrollbar* s);
  ValueEvent<Vec2>& onValueChanged() { return m_onValueChanged; }

  Vec2 velocity() const { return m_velocity; }
  void SetVelocity(Vec2 v) { m_velocity = v; }
  void StopMovement() { m_velocity = {}; }
  bool isDragging() const { return m_dragging; }

  // 0..1 per axis: (0, 0) shows the content's bottom-left, (1, 1) its
  // top-right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

  // Distance the content is past the viewport's edges after moving by
  // `delta` (zero when inside or unrestricted), in viewport units.
  Vec2 CalculateOffset(Vec2 delta) const;
  // How far elastic content follows a pull of `overStretching` beyond the
  // edge of a view of `viewSize`.
  static float RubberDelta(float overStretching, float viewSize);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  virtual void SetContentAnchoredPosition(Vec2 position);
  // Recomputes the view and content bounds in the viewport's local space.
  void UpdateBounds();
  Rect viewBounds() const { return m_viewBounds; }
  Rect contentBounds() const { return m_contentBounds; }

  Vec2 m_pointerStartLocalCursor;
  Vec2 m_contentStartPosition;
  bool m_dragging = false;

 private:
  void SetNormalizedPosition(float value, int axis);
  float NormalizedPosition(int axis) const;
  void UpdateScrollbars(Vec2 offset);
  void UpdatePrevData();
  void AttachScrollbars();
  void DetachScrollbars();

  Rect m_viewBounds{};
  Rect m_contentBounds{};
  Rect m_prevViewBounds{};
  Rect m_prevContentBounds{};
  Vec2 m_prevPosition;
  Vec2 m_velocity;
  bool m_scrolling = false;
  bool m_hasPrevData = false;
  int m_hListener = 0, m_vListener = 0;
  Ref<Scrollbar> m_hAttached, m_vAttached;
};

}  // namespace engine
