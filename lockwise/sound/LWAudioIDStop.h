#pragma once
// LWAudioStop for a sound id. Finishes also when the id names no sound, so
// that a missing file never holds its state back.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWAudioIDStop : public engine::FsmStateAction {
 public:
  engine::FsmString audioID;

  void OnEnter() override;
};

}  // namespace lockwise
