#pragma once
// A value between minValue and maxValue (0..1 by default), set by pressing
// or dragging in the slider's area. The fill rectangle stretches from the
// start to the value; the handle sits at the value. Both are placed through
// their anchors inside their parents' rectangles.

#include "engine/core/Ref.h"
#include "engine/events/EventInterfaces.h"
#include "engine/math/Vec.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class Camera;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> m_fillRect;
  Ref<RectTransform> m_handleRect;
  Direction m_direction = Direction::LeftToRight;
  float m_minValue = 0;
  float m_maxValue = 1;
  bool m_wholeNumbers = false;
  float m_value = 0;
  ValueEvent<float> m_onValueChanged;

  float value() const;
  // Clamps (and rounds for whole numbers), updates the visuals and raises
  // onValueChanged if the value changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  float minValue() const { return m_minValue; }
  void SetMinValue(float v);
  float maxValue() const { return m_maxValue; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return m_wholeNumbers; }
  void SetWholeNumbers(bool w);
  Direction direction() const { return m_direction; }
  void SetDirection(Direction d);
  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  ValueEvent<float>& onValueChanged() { return m_onValueChanged; }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void UpdateVisuals();

 private:
  int axis() const;
  bool reverseValue() const;
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  bool MayDrag(const PointerEventData& data) const;
  void UpdateDrag(const PointerEventData& data, const Camera* camera);

  Vec2 m_offset;
  float m_shownValue = -1e30f;
};

}  // namespace engine
