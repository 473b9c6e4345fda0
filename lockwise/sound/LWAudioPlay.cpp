/*
 * Hands a state's clip to the LWAudioCtrl on the machine's object; the controller is looked up on
 * entry and reused on exit.
 */
#include "lockwise/sound/LWAudioPlay.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "lockwise/sound/LWAudioCtrl.h"

namespace lockwise {

namespace {
LWAudioCtrl::Clip clipOf(const engine::FsmObject& param) {
  return std::dynamic_pointer_cast<engine::AudioClip>(param.asset());
}
}  // namespace

LWAudioCtrl* LWAudioCtrlOf(engine::FsmStateAction& action, engine::Ref<LWAudioCtrl>& ctrl) {
  if (LWAudioCtrl* c = ctrl.Get()) return c;
  engine::GameObject* owner = action.Owner();
  if (!owner) return nullptr;
  LWAudioCtrl* c = owner->GetComponent<LWAudioCtrl>();
  if (!c) c = owner->AddComponent<LWAudioCtrl>();
  // OnExit reads only this cached reference, so leaving a state never adds a controller.
  ctrl = c;
  return c;
}

LWAudioPlay::LWAudioPlay() : audioClip(engine::FsmObject::OfAsset<engine::AudioClip>()) {}

void LWAudioPlay::OnEnter() {
  if (LWAudioCtrl* ctrl = LWAudioCtrlOf(*this, m_LWAudioCtrl))
    ctrl->PlaySoundFSMAction(clipOf(audioClip), delayTime.Value(), isLoop.Value());
  Finish();
}

void LWAudioPlay::OnExit() {
  // Both flags are read again on leaving, so their values at that moment decide whether the loop
  // stops.
  if (!isLoop.Value() || !stopOnExit.Value()) return;
  if (LWAudioCtrl* ctrl = m_LWAudioCtrl.Get()) ctrl->StopLoopSound(clipOf(audioClip));
}

}  // namespace lockwise
