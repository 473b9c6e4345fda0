#pragma once
// SDL_mixer's audio device behind plain types: decoded sounds are opaque
// chunks, voices are channel numbers. Opened once; closing it halts and
// closes the device (chunks must be freed before).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/backend/SdlRuntime.h"

struct Mix_Chunk;

namespace engine {

class MixerDevice {
 public:
  using Chunk = Mix_Chunk*;

  // Opens the device with `channels` channels; null with a message when it
  // cannot.
  static std::unique_ptr<MixerDevice> Open(int channels, std::string* error);
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // Decodes a WAV or OGG file in memory; null with the decoder's message.
  Chunk Decode(std::span<const uint8_t> bytes, std::string* error) const;
  void Free(Chunk chunk) const;

  // Grows (or shrinks) the channel count; the count there is now.
  int AllocateChannels(int count) const;
  bool IsPlaying(int channel) const;
  int playingCount() const;
  Chunk ChunkOn(int channel) const;
  // Plays the chunk on the channel (for ever with `loop`); false with the
  // mixer's message when it cannot.
  bool Play(int channel, Chunk chunk, bool loop, float volume, std::string* error) const;
  void Halt(int channel) const;
  void HaltAll() const;
  void SetVolume(int channel, float volume) const;

 private:
  MixerDevice() = default;

  SdlRuntime m_sdl;
  bool m_open = false;
};

}  // namespace engine
