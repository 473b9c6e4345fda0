#pragma once
// One recipe of the bag ("Configs/BagItemCombineCfg").

#include <vector>

#include "framework/tables/ITabItem.h"

namespace lockwise {

struct BagItemCombineVo : Tamber::ITabItemWith1Key<int> {
  int ID = 0;
  int ItemID = 0;             // item produced
  std::vector<int> Items;     // ingredient item ids
  std::vector<int> ItemNums;  // pile each ingredient needs; same length as Items

  int GetKey1() const override { return ID; }
};

}  // namespace lockwise
