#include "lockwise/sound/LWAudioIDPlay.h"

#include "lockwise/sound/LWAudioCtrl.h"
#include "lockwise/sound/LWAudioPlay.h"

namespace lockwise {

void LWAudioIDPlay::OnEnter() {
  if (LWAudioCtrl* ctrl = LWAudioCtrlOf(*this, m_LWAudioCtrl))
    ctrl->PlaySFXFSMAction(audioID.Value(), delayTime.Value(), isLoop.Value());
  Finish();
}

void LWAudioIDPlay::OnExit() {
  if (!isLoop.Value() || !stopOnExit.Value()) return;
  // By clip, not by id: StopLoopSFX finds only ids without a folder part, and
  // a loop asked to stop on exit must stop whatever folder it lives in.
  if (LWAudioCtrl* ctrl = m_LWAudioCtrl.Get()) ctrl->StopLoopSound(LWAudioCtrl::LoadSFX(audioID.Value()));
}

}  // namespace lockwise
