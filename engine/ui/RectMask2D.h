#pragma once
// Clips the UI graphics below its object to its rectangle, both for drawing
// and for raycasts. Nested masks intersect. The clip is the screen-aligned
// bounds of the rectangle (exact for unrotated UI).

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class RectMask2D : public Component {
 public:
  // Insets of the clip rectangle, in local units: left, bottom, right, top.
  Rect m_padding{};

  // The clip in screen pixels (origin bottom left) under `worldToScreen`.
  Rect ScreenClip(const Affine2D& worldToScreen) const;
};

}  // namespace engine
