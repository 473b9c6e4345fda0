#pragma once
// Shrinks a full-screen UI rectangle (anchors at the corners) to the screen's
// safe area. The screen is re-checked every frame while active; the offsets
// change only when the safe area or the screen size changed.

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {
class RectTransform;
}

namespace Tamber {

class TBLayoutSafeArea : public engine::Component {
 public:
  struct Offsets {
    engine::Vec2 min;  // lower-left corner
    engine::Vec2 max;  // upper-right corner
  };
  // Offsets that inset a full-screen rectangle by the unsafe margins, in UI
  // units (`uiScale` reference pixels per screen pixel). Nullopt when a value
  // of the safe area is not a number.
  static std::optional<Offsets> ComputeOffsets(engine::Rect safeArea, int screenWidth, int screenHeight,
                                               float uiScale);

  // Examines the screen now; called every frame.
  void Refresh();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::RectTransform> m_RectTransform;
  int lastwidth = 0;
  int lastheight = 0;
  engine::Rect safeArea{};
};

}  // namespace Tamber
