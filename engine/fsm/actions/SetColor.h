#pragma once
// Sets the colour of gameObject's sprite renderer or UI graphic.

#include "engine/fsm/actions/EveryFrameAction.h"

namespace engine {

class SetColor : public EveryFrameAction {
 public:
  FsmOwnerDefault gameObject;
  FsmColor color = Color::White();

  void Reset() override;

 private:
  void Apply() override;
};

}  // namespace engine
