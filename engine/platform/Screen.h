#pragma once
// The logical screen: size in pixels, safe area and density. Set by the
// platform backend at start-up; read by cameras, canvases and input.

#include <optional>

#include "engine/math/Vec.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Area not covered by notches or system bars, in pixels with the origin at
  // the bottom left. The whole screen unless SetSafeArea was called.
  static Rect safeArea();
  static float dpi();

  // Changes the size; a custom safe area is clipped to the new screen.
  static void SetSize(int width, int height);
  // Sets the safe area; nullopt returns to the whole screen.
  static void SetSafeArea(std::optional<Rect> area);
  static void SetDpi(float dpi);
};

}  // namespace engine
