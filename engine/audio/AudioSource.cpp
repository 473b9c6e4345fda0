/*
 * Drives one voice on the shared backend and remembers which backend generation issued it. Each
 * later call compares generations first, so a voice from a replaced backend is never passed to the
 * new one, and no backend is created just to stop it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (m_voice && m_backendGeneration == AudioEngine::generation())
    AudioEngine::backend().SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
  if (!m_clip || !isActiveAndEnabled()) return;
  Stop();
  AudioBackend& backend = AudioEngine::backend();
  m_voice = backend.Play(*m_clip, m_loop, m_volume);
  // Read after backend(), which may create the backend and raise the generation.
  m_backendGeneration = AudioEngine::generation();
}

void AudioSource::Stop() {
  if (m_voice && m_backendGeneration == AudioEngine::generation()) AudioEngine::backend().Stop(m_voice);
  m_voice = {};
}

bool AudioSource::isPlaying() const {
  return m_voice && m_backendGeneration == AudioEngine::generation() &&
         AudioEngine::backend().IsPlaying(m_voice);
}

void AudioSource::OnEnable() {
  if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
