#pragma once
// Sets only the alpha of gameObject's sprite renderer or UI graphic.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetAlpha : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmFloat alpha = 1.0f;

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
