#pragma once
// Sets the colour of gameObject's sprite renderer or UI graphic.

#include "engine/fsm/FsmStateAction.h"

namespace engine {

class SetColor : public FsmStateAction {
 public:
  FsmOwnerDefault gameObject;
  FsmColor color = Color::White();
  FsmBool everyFrame = false;

  void Reset() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void Apply();
};

}  // namespace engine
