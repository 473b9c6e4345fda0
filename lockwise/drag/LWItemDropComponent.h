#pragma once
// The drop target of a scene object for items: it takes an item that lists
// the object's name among its UseTarget, and tells its subscribers (the
// LWItemDrop action of an active state). While RaycasetValid is false the 2D
// raycaster does not hit the object, so whatever is behind it can be.

#include "framework/events/TBMulticastDelegate.h"
#include "lockwise/drag/DropComponent.h"
#include "widgets/input/ITBRaycastFilter.h"

namespace lockwise {

class LWItemDropComponent : public DropComponent, public Tamber::ITBRaycastFilter {
 public:
  using VoidDelegate = Tamber::TBMulticastDelegate<DragDataInfo&>;

  bool RaycasetValid = true;
  VoidDelegate OnDropHandle;

  bool DropJudge(DragDataInfo& drag) override;
  void OnDrop(DragDataInfo& drag) override;
  bool IsRaycastValid() const override { return RaycasetValid; }
};

}  // namespace lockwise
