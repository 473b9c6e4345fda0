#pragma once
// What plays sounds: SDL_mixer on a device (MixerAudioBackend) or nothing at
// all (SilentAudioBackend, for headless runs and tests). A voice is one
// playing sound; its handle goes stale when the sound ends or is stopped.

#include <cstdint>

namespace engine {

class AudioClip;

struct Voice {
  uint32_t index = 0;
  uint32_t serial = 0;  // 0: no voice
  explicit operator bool() const { return serial != 0; }
  bool operator==(const Voice&) const = default;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // Starts `clip` (looping until stopped when `loop`) at volume 0..1.
  // Returns an empty voice when it cannot play.
  virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual int playingCount() const = 0;
};

}  // namespace engine
