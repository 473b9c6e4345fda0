#pragma once
// Reads what the engine needs to know about an encoded sound without
// decoding it: channels, sample rate and length. Ogg (Vorbis or Opus) by
// its pages' granule positions, WAV by its fmt and data chunks.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Status.h"

namespace engine {

enum class AudioEncoding : uint8_t { Ogg, Wav };

struct AudioInfo {
  int channels = 0;
  int sampleRate = 0;
  int64_t frames = 0;  // samples per channel
  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// Errors name `file`.
Result<AudioInfo> ReadOggInfo(std::span<const uint8_t> bytes, const std::string& file);
Result<AudioInfo> ReadWavInfo(std::span<const uint8_t> bytes, const std::string& file);
Result<AudioInfo> ReadAudioInfo(std::span<const uint8_t> bytes, AudioEncoding encoding,
                                const std::string& file);

}  // namespace engine
