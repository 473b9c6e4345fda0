#pragma once
// A tween set up in content: on start (or on Play) it tweens a property of
// its own object, the transform or the object's sprite/image colour.
//
//   { "type": "TweenAnimation", "property": "Scale", "from": [0, 0, 1],
//     "useFrom": true, "to": [1, 1, 1], "duration": 0.6, "delay": 0.2,
//     "ease": "OutBack" }
//
// Vector properties use "to"/"from" (AnchoredPosition: x and y of them),
// LocalX, LocalY, AnchoredX, AnchoredY, Rotation and Alpha use
// "value"/"fromValue", Color uses "color"/"fromColor". The anchored ones move
// UI elements relative to their anchors and need a RectTransform.

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation : public Component {
 public:
  enum class Property {
    Position,
    LocalPosition,
    LocalX,
    LocalY,
    Scale,
    Rotation,
    AnchoredPosition,
    AnchoredX,
    AnchoredY,
    Color,
    Alpha
  };

  Property m_property = Property::LocalPosition;
  Vec3 m_to{};
  float m_value = 0;
  engine::Color m_color = engine::Color::White();
  bool m_useFrom = false;
  Vec3 m_from{};
  float m_fromValue = 0;
  engine::Color m_fromColor = engine::Color::White();
  float m_duration = 1;
  float m_delay = 0;
  Ease m_ease = Ease::OutQuad;
  int m_loops = 1;  // -1: forever
  bool m_yoyo = false;
  bool m_realtime = false;
  bool m_playOnStart = true;
  PersistentEvent m_onComplete;

  // Starts the tween (again, from the current value unless useFrom).
  void Play();
  void Kill();
  bool IsPlaying() const { return m_tween.IsActive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Tween m_tween;
};

}  // namespace engine
