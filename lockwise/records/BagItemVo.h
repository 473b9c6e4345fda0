#pragma once
// One kind of item that can be in the bag ("Configs/BagItemCfg").

#include <string>
#include <vector>

#include "framework/tables/ITabItem.h"

namespace lockwise {

struct BagItemVo : Tamber::ITabItemWith1Key<int> {
  int ID = 0;
  std::string IconUrl;  // sprite name in the item atlas
  bool IsUse = false;
  std::vector<std::string> UseTarget;  // scene objects the item may be dropped on
  bool IsShow = false;
  std::string ShowUrl;
  bool IsCanCombine = false;
  int CombineItemID = 0;  // BagItemCombineVo tried when it enters the bag
  bool IsCanDecompose = false;
  int DecomposeItemID = 0;
  bool IsPile = false;
  int NumPile = 0;  // largest pile of one slot
  std::string Sound;
  std::string CustomPrefab;           // dragged object; empty means "DragItem"
  std::vector<std::string> Triggers;  // trigger areas that animate the dragged item; may be empty

  int GetKey1() const override { return ID; }
  // Copies every field; the arrays are copied too, so changing the clone
  // never touches the table's record.
  BagItemVo Clone() const { return *this; }
};

}  // namespace lockwise
