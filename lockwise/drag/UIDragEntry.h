#pragma once
// A dragged UI object: follows the pointer inside its parent's rectangle.

#include "engine/math/Vec.h"
#include "lockwise/drag/DragEntryComponent.h"

namespace lockwise {

class UIDragEntry : public DragEntryComponent {
 public:
  // Places the object under the screen point as `camera` sees its parent's
  // rectangle; stays put when the object has no such parent.
  void MovePosition(engine::Camera* camera, engine::Vec2 screenPos) override;

 protected:
  engine::Vec2 m_Pos;
};

}  // namespace lockwise
