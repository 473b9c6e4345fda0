#pragma once
// A drag source: makes the dragged object and the record of a drag that is
// starting. Implemented by the bag's slots.

#include <memory>

namespace lockwise {

struct DragDataInfo;

class IDrag {
 public:
  virtual ~IDrag() = default;
  // The record of the new drag; null when nothing can be dragged.
  virtual std::shared_ptr<DragDataInfo> StartDrag() = 0;
};

}  // namespace lockwise
