/*
 * Every conversion starts from WorldToScreenMatrix, so a null camera is handled in one place,
 * where world and screen coordinates are the same. Rectangle queries add the rectangle's own
 * transform to that matrix.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {

Affine2D RectTransformUtility::WorldToScreenMatrix(const Camera* camera) {
  return camera ? camera->WorldToScreenMatrix() : Affine2D{};
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  return WorldToScreenMatrix(camera).Apply(world.xy());
}

Vec3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vec2 screen) {
  const Vec2 w = WorldToScreenMatrix(camera).Inverse().Apply(screen);
  return {w.x, w.y, 0};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec2& local) {
  const Affine2D m = WorldToScreenMatrix(camera) * rect.localToWorld();
  // A zero determinant means the rectangle is flattened on screen, for example by a zero scale.
  // `local` is then left untouched.
  if (m.a * m.d - m.b * m.c == 0) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
  Vec2 local;
  // The conversion must succeed before `local` is tested, so a flattened rectangle contains no
  // point.
  return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect, const Camera* camera) {
  return ScreenBoundsOf(WorldToScreenMatrix(camera) * rect.localToWorld(), rect.rect());
}

}  // namespace engine
