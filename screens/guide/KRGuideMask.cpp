/*
 * Answers whether the blocker takes a touch: true outside both areas, false inside either.
 */
#include "screens/guide/KRGuideMask.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace lockwise {

namespace {
bool Inside(const engine::Ref<engine::RectTransform>& area, engine::Vec2 screen,
            const engine::Camera* camera) {
  const engine::RectTransform* rect = area.Get();
  // An unset area contains no point, so with both unset the blocker takes every touch.
  return rect && engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}
}  // namespace

bool KRGuideMask::IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const {
  return !Inside(_targetArea1, screenPoint, eventCamera) && !Inside(_targetArea2, screenPoint, eventCamera);
}

}  // namespace lockwise
