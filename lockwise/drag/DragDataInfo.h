#pragma once
// One drag: the object that follows the finger and what is being dragged
// (for items a std::shared_ptr<LWItemDragDataObject>, shared with the drop
// target so that its verdict reaches the dragged object).

#include <any>

#include "engine/core/Ref.h"

namespace lockwise {

class DragEntryComponent;

struct DragDataInfo {
  engine::Ref<DragEntryComponent> DragEntry;
  std::any Data;
};

}  // namespace lockwise
