#pragma once
// One slot of the bag: the icon of an item kind and, above 1, the number of
// items piled in it. A drag out of the bag starts here (IDrag): the slot
// makes the dragged object and tells the bag, which takes one item off the
// pile until the drag ends.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lockwise/drag/IDrag.h"
#include "lockwise/records/BagItemVo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace lockwise {

class BagItem : public engine::Component, public IDrag {
 public:
  // The dragged object of items without a CustomPrefab.
  static constexpr std::string_view DragItemTemplatePath = "DragItem";

  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Text> m_NumTxt;

  // Takes the item (a clone of its record); shows its icon, or none when the
  // item atlas lacks it; pile 1.
  void Init(BagItemVo vo);

  int PileNum() const { return m_PileNum; }
  // Negative values become 0; the number shows only above 1.
  void SetPileNum(int value);
  // 0 resting in the bag, 1 an item of it is being dragged.
  int State() const { return m_State; }
  void SetState(int state) { m_State = state; }
  int ID() const { return m_Vo.ID; }
  const BagItemVo& vo() const { return m_Vo; }

  // Destroys the slot's object.
  void Destroy();

  // Makes the dragged object under the drag layer and raises "BagDragItem"
  // with this slot. Null, and nothing raised, when the dragged object's
  // resource cannot be made into one.
  std::shared_ptr<DragDataInfo> StartDrag() override;

 private:
  BagItemVo m_Vo;
  int m_PileNum = 0;
  int m_State = 0;
};

}  // namespace lockwise
