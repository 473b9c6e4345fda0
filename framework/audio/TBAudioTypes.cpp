/*
 * Registers the authored audio component and connects the audio manager to the director through
 * hooks, so the director can create, tick and destroy it without calling it directly. A second
 * call returns at once.
 */
#include "framework/audio/TBAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBAudioSource.h"
#include "framework/director/TBDirectorHooks.h"

namespace Tamber {

void RegisterAudioTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  // These keys keep the m_ prefix, unlike those of the engine's UI components.
  engine::RegisterComponent<TBAudioSource>("TBAudioSource")
      .Field("m_AudioClip", &TBAudioSource::m_AudioClip)
      .Field("m_Loop", &TBAudioSource::m_Loop)
      .Method("Play", &TBAudioSource::Play)
      .Method("Stop", &TBAudioSource::Stop);

  // The director's start-up step 6 and its tick.
  TBDirectorHooks& hooks = TBDirectorHooks::Get();
  hooks.createAudioManager = [](engine::GameObject& root) { TBAudioManager::CreateSP(&root); };
  // The instance is fetched on each tick, as it may have been replaced or destroyed since.
  hooks.updateAudio = [] {
    if (TBAudioManager* m = TBAudioManager::SP()) m->Update();
  };
  hooks.destroyAudioManager = [] { TBAudioManager::DestroySP(); };
}

}  // namespace Tamber
