/*
 * Stops a clip directly in the audio manager, without an LWAudioCtrl. An asset of another type
 * casts to null, and then only Finish runs.
 */
#include "lockwise/sound/LWAudioStop.h"

#include "engine/audio/AudioClip.h"
#include "framework/audio/TBAudioManager.h"

namespace lockwise {

LWAudioStop::LWAudioStop() : audioClip(engine::FsmObject::OfAsset<engine::AudioClip>()) {}

void LWAudioStop::OnEnter() {
  auto clip = std::dynamic_pointer_cast<engine::AudioClip>(audioClip.asset());
  if (clip)
    if (Tamber::TBAudioManager* audio = Tamber::TBAudioManager::SP()) audio->StopSound(clip);
  Finish();
}

}  // namespace lockwise
