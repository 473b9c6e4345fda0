/*
 * Publishes the sound controller and the sound actions to the engine's registry under string
 * names, together with the methods and fields that can be reached by name. A new input of an
 * action needs its own Field entry here beside the member in its class.
 */
#include "lockwise/sound/LWSoundTypes.h"

#include "engine/fsm/FsmTypeBuilder.h"
#include "lockwise/sound/LWAudioCtrl.h"
#include "lockwise/sound/LWAudioIDPlay.h"
#include "lockwise/sound/LWAudioIDStop.h"
#include "lockwise/sound/LWAudioPlay.h"
#include "lockwise/sound/LWAudioStop.h"

namespace lockwise {

void RegisterSoundTypes() {
  static bool done = false;
  // The flag is set before anything is registered, so a repeated call, even a nested one, returns
  // without registering the types twice.
  if (done) return;
  done = true;

  // Sound ids from animation events and UI bindings.
  engine::RegisterComponent<LWAudioCtrl>("LWAudioCtrl")
      .Method("PlaySFX", &LWAudioCtrl::PlaySFX)
      .Method("PlayLoopSFX", &LWAudioCtrl::PlayLoopSFX)
      .Method("StopLoopSFX", &LWAudioCtrl::StopLoopSFX);

  using Base = engine::FsmStateAction;
  engine::RegisterAction<LWAudioPlay, Base>("LWAudioPlay")
      .Field("audioClip", &LWAudioPlay::audioClip)
      .Field("isLoop", &LWAudioPlay::isLoop)
      .Field("delayTime", &LWAudioPlay::delayTime)
      .Field("stopOnExit", &LWAudioPlay::stopOnExit);
  engine::RegisterAction<LWAudioIDPlay, Base>("LWAudioIDPlay")
      .Field("audioID", &LWAudioIDPlay::audioID)
      .Field("isLoop", &LWAudioIDPlay::isLoop)
      .Field("delayTime", &LWAudioIDPlay::delayTime)
      .Field("stopOnExit", &LWAudioIDPlay::stopOnExit);
  engine::RegisterAction<LWAudioStop, Base>("LWAudioStop").Field("audioClip", &LWAudioStop::audioClip);
  engine::RegisterAction<LWAudioIDStop, Base>("LWAudioIDStop").Field("audioID", &LWAudioIDStop::audioID);
}

}  // namespace lockwise
