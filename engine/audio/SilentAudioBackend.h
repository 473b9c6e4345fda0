#pragma once
// Plays nothing, but keeps time: a voice counts as playing for its clip's
// length (forever when looping) on the engine's real-time clock
// (Time::realtimeSinceStartup, which headless runs step by the fixed frame
// delta). Time scale does not affect it, as with real sound.

#include <functional>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  using Clock = std::function<double()>;
  // Null clock: Time::realtimeSinceStartup.
  explicit SilentAudioBackend(Clock clock = nullptr);

  const char* name() const override { return "silent"; }
  Voice Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  int playingCount() const override;

  // The volume a voice was last given (tests); -1 for a stale voice.
  float VolumeOf(Voice voice) const;

 private:
  struct Slot {
    uint32_t serial = 0;  // 0: free
    double start = 0;
    double length = 0;
    bool loop = false;
    float volume = 1;
  };
  const Slot* Live(Voice v) const;
  double Now() const;

  Clock m_clock;
  std::vector<Slot> m_slots;
  uint32_t m_nextSerial = 0;
};

}  // namespace engine
