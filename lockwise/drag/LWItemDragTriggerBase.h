#pragma once
// On a dragged item: knows the item, for reacting to the trigger areas the
// item passes over. The item's trigger collider is for those areas only: the
// 2D raycaster never hits this object, so the target under the finger is.

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}
#include "lockwise/records/BagItemVo.h"
#include "widgets/input/ITBRaycastFilter.h"

namespace lockwise {

class LWItemDragTriggerBase : public engine::Component, public Tamber::ITBRaycastFilter {
 public:
  void SetBagItemVo(const BagItemVo& vo) { m_BagItemVo = vo; }

  bool IsRaycastValid() const override { return false; }

 protected:
  void OnDestroy() override { m_BagItemVo = BagItemVo(); }
  // Whether the collider's object is one of the item's trigger areas.
  bool IsItemTrigger(const engine::Collider2D* other) const;

  BagItemVo m_BagItemVo;
};

}  // namespace lockwise
