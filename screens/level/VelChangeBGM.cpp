/*
 * Hands the music name to the audio manager on entering the state; without a manager the action
 * still finishes, so the state machine is not held up.
 */
#include "screens/level/VelChangeBGM.h"

#include "framework/audio/TBAudioManager.h"

namespace lockwise {

void VelChangeBGM::OnEnter() {
  onChangeBGM();
  Finish();
}

void VelChangeBGM::onChangeBGM() {
  if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->PlayMusic(au_name.Value());
}

}  // namespace lockwise
