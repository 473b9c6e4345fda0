#pragma once
// LWAudioPlay for a sound id (a resource path below LWConfig's
// AudioRootPath, "FsmRoom/click" for "Audio/FsmRoom/click").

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
