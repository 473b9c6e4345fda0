#pragma once
// Plays a clip on its object: loop, volume, play when enabled. Disabling or
// destroying the source stops it.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> m_clip;
  bool m_loop = false;
  float m_volume = 1;
  bool m_playOnAwake = true;  // plays each time it is enabled

  const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
  bool loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }  // takes effect at the next Play
  float volume() const { return m_volume; }
  void SetVolume(float volume);  // clamped to 0..1, applies at once
  bool playOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

  // Starts the clip from its beginning (restarting it if playing). Does
  // nothing without a clip or while the source is not active and enabled.
  void Play();
  void Stop();
  bool isPlaying() const;
  // The backend's handle of the sound it last started (tools, tests).
  Voice voice() const { return m_voice; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Voice m_voice;
  unsigned m_backendGeneration = 0;
};

}  // namespace engine
