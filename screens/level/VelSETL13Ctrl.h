#pragma once
// Sets the level scripts' flag KRInstance::isSet, which outlives the scene
// (VelGETL13 reads it in a later one), and finishes.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class VelSETL13Ctrl : public engine::FsmStateAction {
 public:
  engine::FsmBool isSet = false;

  void OnEnter() override;

 private:
  void SetL13();
};

}  // namespace lockwise
