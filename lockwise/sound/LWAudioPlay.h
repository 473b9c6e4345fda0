#pragma once
// Plays audioClip through the LWAudioCtrl of the machine's own object
// (added when there is none), after delayTime game seconds when positive;
// finishes at once, also when the sound is delayed. A looping sound with
// stopOnExit stops when the state is left. A value that is not a sound clip
// plays nothing.

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWAudioCtrl;

class LWAudioPlay : public engine::FsmStateAction {
 public:
  engine::FsmObject audioClip;
  engine::FsmBool isLoop = false;
  engine::FsmFloat delayTime = 0.0f;
  engine::FsmBool stopOnExit = false;

  LWAudioPlay();
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Ref<LWAudioCtrl> m_LWAudioCtrl;
};

// The LWAudioCtrl of the machine's object, cached in `ctrl`, added when missing.
LWAudioCtrl* LWAudioCtrlOf(engine::FsmStateAction& action, engine::Ref<LWAudioCtrl>& ctrl);

}  // namespace lockwise
