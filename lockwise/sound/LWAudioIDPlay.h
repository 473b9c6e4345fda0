#pragma once
// LWAudioPlay for a sound id (a resource path below LWConfig's
// AudioRootPath, "FsmRoom/tick" for "Audio/FsmRoom/tick"). With isLoop and
// stopOnExit the loop of that sound stops when the state is left, also for
// an id with a folder part.

#include <string>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWAudioCtrl;

class LWAudioIDPlay : public engine::FsmStateAction {
 public:
  engine::FsmString audioID;
  engine::FsmBool isLoop = false;
  engine::FsmFloat delayTime = 0.0f;
  engine::FsmBool stopOnExit = false;

  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Ref<LWAudioCtrl> m_LWAudioCtrl;
};

}  // namespace lockwise
