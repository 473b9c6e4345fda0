#pragma once
// A sound loaded from "<path>.ogg" (preferred) or "<path>.wav". Keeps the
// encoded bytes (the mixer decodes them on first play) and what their
// headers say: channels, rate and length. Its name is the last part of the
// resource path.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  static constexpr std::string_view kExtensions[] = {".ogg", ".wav"};

  // Reads the headers of `bytes`; errors name `file`.
  static Result<std::shared_ptr<AudioClip>> FromBytes(std::vector<uint8_t> bytes, AudioEncoding encoding,
                                                      std::string name, const std::string& file);
  // The loader registered for AudioClip.
  static Result<std::shared_ptr<AudioClip>> ReadResource(std::string_view path);

  float length() const { return static_cast<float>(m_info.seconds()); }  // seconds
  int channels() const { return m_info.channels; }
  int frequency() const { return m_info.sampleRate; }
  int64_t samples() const { return m_info.frames; }
  AudioEncoding encoding() const { return m_encoding; }
  std::span<const uint8_t> bytes() const { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
  AudioEncoding m_encoding = AudioEncoding::Ogg;
  AudioInfo m_info;
};

}  // namespace engine
