#pragma once
// What an item drag carries: the item, and whether the target that accepted
// it used it up.

#include "lockwise/records/BagItemVo.h"

namespace lockwise {

struct LWItemDragDataObject {
  BagItemVo Vo;
  bool IsDelete = false;
};

}  // namespace lockwise
