#pragma once
// Removes an item from the bag on enter ("DeleteItem" with itemID and
// deleteAll: one item, or the whole pile); finishes. A scene naming an item
// the item table lacks does not load.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWDeleteBagItem : public engine::FsmStateAction {
 public:
  engine::FsmInt itemID;
  engine::FsmBool deleteAll;

  engine::Status Validate() const override;
  void OnEnter() override;
};

}  // namespace lockwise
