#pragma once
// A bar with a handle whose length is `size` (0..1 of the bar) and whose
// position is `value` (0..1). Dragging the handle or pressing the bar
// changes the value; a scroll view keeps it in step with its content.

#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class Camera;
class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> m_handleRect;
  Direction m_direction = Direction::LeftToRight;
  float m_value = 0;
  float m_size = 0.2f;
  int m_numberOfSteps = 0;  // 0: continuous
  ValueEvent<float> m_onValueChanged;

  float value() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return m_size; }
  void SetSize(float s);
  int numberOfSteps() const { return m_numberOfSteps; }
  void SetNumberOfSteps(int n);
  Direction direction() const { return m_direction; }
  void SetDirection(Direction d);
  RectTransform* handleRect() const;
  ValueEvent<float>& onValueChanged() { return m_onValueChanged; }

  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void UpdateVisuals();

 private:
  int axis() const;
  bool reverseValue() const;
  void Set(float v, bool notify);
  void UpdateDrag(const PointerEventData& data);
  RectTransform* containerRect() const;

  Vec2 m_offset;
  float m_shownValue = -1e30f;
  float m_shownSize = -1e30f;
};

}  // namespace engine
