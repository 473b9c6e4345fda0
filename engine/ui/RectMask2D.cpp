/*
 * Shrinks the rectangle by its padding in local space, then takes its bounds on screen.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasWalk.h"

namespace engine {

Rect RectMask2D::ScreenClip(const Affine2D& worldToScreen) const {
  const auto* rt = dynamic_cast<const RectTransform*>(transform());
  if (!rt) return {};
  const Rect r = rt->rect();
  // The padding's width and height hold the right and top insets.
  const Rect inner{r.x + m_padding.x, r.y + m_padding.y, r.width - m_padding.x - m_padding.width,
                   r.height - m_padding.y - m_padding.height};
  return ScreenBoundsOf(worldToScreen * rt->localToWorld(), inner);
}

}  // namespace engine
