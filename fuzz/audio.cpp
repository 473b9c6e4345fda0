// Sound headers: the input is read as an Ogg and as a WAV file, as the audio
// clip loader does before anything is decoded. What reads has channels, a
// rate and a length that make sense.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "fuzz/FuzzSupport.h"

namespace {

void Check(const engine::AudioInfo& info) {
  FUZZ_CHECK(info.channels > 0 && info.sampleRate > 0 && info.frames >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::AudioEncoding;
  const std::span<const uint8_t> bytes(data, size);
  for (AudioEncoding encoding : {AudioEncoding::Ogg, AudioEncoding::Wav}) {
    engine::Result<engine::AudioInfo> info = engine::ReadAudioInfo(bytes, encoding, "Audio/fuzz");
    if (info.ok()) Check(*info);
    auto clip = engine::AudioClip::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), encoding,
                                             "fuzz", "Audio/fuzz");
    FUZZ_CHECK(clip.ok() == info.ok());
    if (clip.ok()) FUZZ_CHECK((*clip)->channels() == info->channels && (*clip)->samples() == info->frames);
  }
  return 0;
}
