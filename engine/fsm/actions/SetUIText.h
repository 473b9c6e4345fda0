#pragma once
// Shows `text` in gameObject's UI text.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetUIText : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmString text;

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
