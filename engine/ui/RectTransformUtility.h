#pragma once
// Conversions between screen pixels and UI rectangles. `camera` is the
// event camera of the canvas (null for overlay canvases, whose world space
// is the screen in pixels).

#include "engine/math/Vec.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Affine2D WorldToScreenMatrix(const Camera* camera);
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
  static Vec3 ScreenToWorldPoint(const Camera* camera, Vec2 screen);
  // The point in the rectangle's local space (pivot at the origin); false
  // when the rectangle's transform cannot be inverted.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                 Vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
  // Screen-aligned bounds of the rectangle on screen.
  static Rect ScreenBounds(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
