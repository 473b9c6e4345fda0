#pragma once
// A drop target. The drag manager asks the component on the object under the
// lifted finger (not its parents) whether it takes the drag, then hands it
// over.

#include "engine/core/Component.h"

namespace lockwise {

struct DragDataInfo;

class DropComponent : public engine::Component {
 public:
  virtual bool DropJudge(DragDataInfo& /*drag*/) { return true; }
  virtual void OnDrop(DragDataInfo& /*drag*/) {}
};

}  // namespace lockwise
