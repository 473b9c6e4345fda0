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
  if (LWAudioCtrl* ctrl = m_LWAudioCtrl.Get()) ctrl->StopLoopSFX(audioID.Value());
}

}  // namespace lockwise
