#pragma once
// Maps the fixed design resolution onto the device screen: whether the UI
// matches the screen's width or height, the UI scale and the size of the
// orthographic scene camera. Computed once at start-up by the director.

#include "engine/math/Vec.h"

namespace Tamber {

struct TBScreenAdaptation {
  float matchWidthOrHeight = 0;  // 0 = match width, 1 = match height
  float uiScale = 1;             // reference pixels per screen pixel
  float cameraSize = 5.68f;      // orthographic half-height in world units

  // `fixWidth` selects the FixWidth rule, otherwise FixHeight. A screen with
  // no size (not yet known) is treated as the reference resolution itself.
  static TBScreenAdaptation Compute(float screenWidth, float screenHeight, engine::Vec2 referenceResolution,
                                    bool fixWidth);
};

}  // namespace Tamber
