/*
 * Moves the dragged object by converting the screen point into its parent's space.
 */
#include "lockwise/drag/UIDragEntry.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace lockwise {

void UIDragEntry::MovePosition(engine::Camera* camera, engine::Vec2 screenPos) {
  engine::Transform* self = transform();
  auto* parent = self ? dynamic_cast<engine::RectTransform*>(self->parent()) : nullptr;
  if (!parent ||
      !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPos, camera, m_Pos))
    return;
  // A local position is relative to the parent, hence the conversion against its rectangle; z is
  // reset to 0.
  self->SetLocalPosition({m_Pos.x, m_Pos.y, 0});
}

}  // namespace lockwise
