#pragma once
// Stops the looping sound of audioClip in the audio manager, whichever
// object started it (one-shots are not stopped); finishes. The controller
// that started the loop keeps it in its list.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWAudioStop : public engine::FsmStateAction {
 public:
  engine::FsmObject audioClip;

  LWAudioStop();
  void OnEnter() override;
};

}  // namespace lockwise
