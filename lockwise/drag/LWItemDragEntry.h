#pragma once
// The dragged item: shows the item's icon and, when the drag ends, tells the
// bag whether the item was used up ("BagItemDrop") and goes away. A forced
// end (level end) removes it without telling the bag.

#include "lockwise/drag/UIDragEntry.h"

namespace lockwise {

class LWItemDragEntry : public UIDragEntry {
 public:
  // With a BagItemVo: the image shows the item's atlas sprite at its native size.
  void BeginDrag(const std::any& data) override;
  void OnDrop(bool isDrop, DragDataInfo& drag) override;
  void ForceDestroy() override;
};

}  // namespace lockwise
