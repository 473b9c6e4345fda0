/*
 * Resolves the id to a clip through LWAudioCtrl, has the audio manager stop it, and finishes
 * within OnEnter.
 */
#include "lockwise/sound/LWAudioIDStop.h"

#include "framework/audio/TBAudioManager.h"
#include "lockwise/sound/LWAudioCtrl.h"

namespace lockwise {

void LWAudioIDStop::OnEnter() {
  if (LWAudioCtrl::Clip clip = LWAudioCtrl::LoadSFX(audioID.Value()))
    if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->StopSound(clip);
  Finish();
}

}  // namespace lockwise
