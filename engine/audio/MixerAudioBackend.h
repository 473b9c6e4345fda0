#pragma once
// Plays sounds on the mixer device: each voice is a mixer channel (channels
// are added when all are busy); clips are decoded into mixer chunks on
// first play and kept while their clip lives.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/platform/MixerDevice.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
 public:
  // Opens the audio device; null with a message when it cannot.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
  ~MixerAudioBackend() override;

  const char* name() const override { return "mixer"; }
  Voice Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  int playingCount() const override;

  size_t cachedChunks() const { return m_chunks.size(); }

 private:
  MixerAudioBackend() = default;
  MixerDevice::Chunk ChunkFor(const AudioClip& clip);
  void DropDeadChunks();
  int FreeChannel();
  bool Owns(Voice v) const;

  struct Cached {
    Ref<AudioClip> clip;
    MixerDevice::Chunk chunk = nullptr;
  };
  std::unique_ptr<MixerDevice> m_device;
  std::unordered_map<uint64_t, Cached> m_chunks;  // by clip slot and generation
  size_t m_pruneAt = 16;
  std::vector<uint32_t> m_serials;  // per channel: serial of its voice, 0 when free
  uint32_t m_nextSerial = 0;
};

}  // namespace engine
