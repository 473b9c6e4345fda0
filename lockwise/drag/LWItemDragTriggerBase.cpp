/*
 * Matches a collider to the item by its object's exact name in Triggers; with no item set the list
 * is empty and nothing matches.
 */
#include "lockwise/drag/LWItemDragTriggerBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace lockwise {

bool LWItemDragTriggerBase::IsItemTrigger(const engine::Collider2D* other) const {
  const engine::GameObject* go = other ? other->gameObject() : nullptr;
  if (!go) return false;
  const std::vector<std::string>& triggers = m_BagItemVo.Triggers;
  return std::find(triggers.begin(), triggers.end(), go->name()) != triggers.end();
}

}  // namespace lockwise
