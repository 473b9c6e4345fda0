/*
 * Connects the audio types to the resource and reflection systems, so that clips load by path and
 * a source's fields and methods can be reached by name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"

namespace engine {

void RegisterAudioTypes() {
  static bool done = false;
  // A second call registers nothing.
  if (done) return;
  done = true;

  Resources::RegisterLoader<AudioClip>(&AudioClip::ReadResource);
  RegisterComponent<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::m_clip)
      .Field("loop", &AudioSource::m_loop)
      .Field("volume", &AudioSource::m_volume)
      .Field("playOnAwake", &AudioSource::m_playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
