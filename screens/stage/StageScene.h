#pragma once
// The flat level list: a copy of the item template per level, numbered in
// level order, made children of the box and laid out in rows of m_Columns
// cells from its top. The first tap on a playable item
// selects it, a tap on another moves the selection, a second tap on the
// selected one starts its level (only when the progress has it open, and
// once a frame).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "lockwise/records/LevelVo.h"

namespace engine {
class RectTransform;
}

namespace lockwise {

class StageItem;

class StageScene : public engine::Component {
 public:
  // Every level by ascending Order, sorted on the first start of the run.
  static inline std::vector<LevelVo> m_Lists;

  engine::Ref<StageItem> m_ItemTemplate;
  engine::Ref<engine::RectTransform> m_Box;
  int m_Columns = 5;
  engine::Vec2 m_CellSize{110, 110};

  // -1, 0 or 1 as x.Order is below, equal to or above y.Order.
  static int Comparer(const LevelVo& x, const LevelVo& y);

  void onClickHome();
  void onSelectLevel(StageItem& item);

  StageItem* selectedItem() const { return m_SelectedItem.Get(); }
  const std::vector<engine::Ref<StageItem>>& items() const { return m_items; }

 protected:
  void Start() override;

 private:
  void buildItems();
  // Where item `index` sits in the box, centred on the box's centre line.
  engine::Vec2 CellPosition(int index, const engine::RectTransform& box) const;

  engine::Ref<StageItem> m_SelectedItem;
  std::vector<engine::Ref<StageItem>> m_items;
  int64_t m_startFrame = -1;
};

}  // namespace lockwise
