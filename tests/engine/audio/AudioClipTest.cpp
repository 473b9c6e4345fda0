/*
 * Checks that sound lengths are worked out from the file's own bytes and that broken input gives
 * an error instead of a clip. Wav builds small silent files in memory for the WAV reader and for
 * AudioClip::FromBytes, so the expected length is simply frames divided by rate. The Ogg clips are
 * loaded through Resources and compared with the lengths they were made with.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/log/GccWarnings.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioEncoding;

// WAV numbers are stored low byte first; bits above the lowest sixteen are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// GCC 12 false positive on short inlined std::vector inserts, PR 106199.
ENGINE_GCC_IGNORE_BEGIN("-Wstringop-overflow")
void Tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A PCM WAV file with an optional extra chunk before the data.
std::vector<uint8_t> Wav(int channels, int rate, int bits, int frames, uint16_t format = 1,
                         bool extraChunk = false) {
  std::vector<uint8_t> b;
  Tag(b, "RIFF");
  Put32(b, 0);  // patched below
  Tag(b, "WAVE");
  Tag(b, "fmt ");
  Put32(b, 16);
  Put16(b, format);
  Put16(b, uint32_t(channels));
  Put32(b, uint32_t(rate));
  // Bytes in one frame across all channels: 2 channels × 16 bits / 8 = 4. The byte rate and the
  // data size are both multiples of it.
  const uint32_t align = uint32_t(channels * bits / 8);
  Put32(b, uint32_t(rate) * align);
  Put16(b, align);
  Put16(b, uint32_t(bits));
  if (extraChunk) {
    Tag(b, "LIST");
    // The stated size leaves out the padding byte, so a reader that skips only three bytes misses
    // the start of the data chunk.
    Put32(b, 3);  // odd size: padded to 4
    b.insert(b.end(), {'a', 'b', 'c', 0});
  }
  Tag(b, "data");
  Put32(b, uint32_t(frames) * align);
  b.resize(b.size() + size_t(frames) * align, 0);
  // The RIFF size counts what follows the first eight bytes, so it is known only now.
  const uint32_t riff = uint32_t(b.size() - 8);
  std::memcpy(&b[4], &riff, 4);
  return b;
}
ENGINE_GCC_IGNORE_END

TEST(AudioFormat, WavLengthFromFormatAndDataChunks) {
  struct Case {
    std::vector<uint8_t> bytes;
    int channels, rate;
    double seconds;
  };
  // Each length is frames over rate, such as 12000 / 48000 = 0.25 s. Format 3 is 32-bit float, and
  // the last row puts an odd-sized chunk before the data.
  const Case cases[] = {
      {Wav(1, 8000, 16, 4000), 1, 8000, 0.5},
      {Wav(2, 44100, 16, 22050), 2, 44100, 0.5},
      {Wav(2, 48000, 32, 12000, 3), 2, 48000, 0.25},
      {Wav(1, 22050, 8, 22050, 1, true), 1, 22050, 1.0},
  };
  for (const Case& c : cases) {
    auto info = engine::ReadWavInfo(c.bytes, "t.wav");
    ASSERT_TRUE(info.ok()) << info.message();
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->sampleRate, c.rate);
    EXPECT_DOUBLE_EQ(info->seconds(), c.seconds);
  }
}

TEST(AudioFormat, BrokenFilesAreRefusedWithTheirName) {
  std::vector<uint8_t> truncated = Wav(1, 8000, 16, 10);
  // Twenty bytes end right after the fmt chunk's size field, so the format itself is missing.
  truncated.resize(20);
  std::vector<uint8_t> adpcm = Wav(1, 8000, 16, 10, 2);
  // Starts with the Ogg page mark but is far too short for a page header, so the mark alone must
  // not pass.
  const std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S', 1, 2, 3};
  for (const auto& bytes : {truncated, adpcm, garbage}) {
    auto wav = engine::ReadWavInfo(bytes, "bad.wav");
    EXPECT_FALSE(wav.ok());
    EXPECT_NE(wav.message().find("bad.wav"), std::string::npos) << wav.message();
    EXPECT_FALSE(engine::ReadOggInfo(bytes, "bad.ogg").ok());
  }
  EXPECT_FALSE(engine::ReadOggInfo({}, "empty.ogg").ok());
}

class AudioClipTest : public testsupport::EngineTest {};

TEST_F(AudioClipTest, OggClipsReportTheirRealLength) {
  struct Case {
    const char* path;
    const char* name;
    float seconds;
  };
  // Lengths as made by tools/make_sounds.sh.
  const Case cases[] = {{"Audio/click", "click", 0.08f},
                        {"Audio/bgm1", "bgm1", 4.8f},
                        {"Audio/AnimDemo/chime", "chime", 0.9f},
                        {"Audio/AnimDemo/hum", "hum", 2.0f}};
  for (const Case& c : cases) {
    auto clip = engine::Resources::TryLoad<AudioClip>(c.path);
    ASSERT_TRUE(clip.ok()) << clip.message();
    EXPECT_EQ((*clip)->name(), c.name);
    EXPECT_EQ((*clip)->path(), c.path);
    EXPECT_NEAR((*clip)->length(), c.seconds, 1e-3f) << c.path;
    EXPECT_EQ((*clip)->channels(), 1);
    EXPECT_EQ((*clip)->frequency(), 22050);
    EXPECT_EQ((*clip)->encoding(), AudioEncoding::Ogg);
  }
}

TEST_F(AudioClipTest, WavBytesMakeAClipAndAMissingPathFails) {
  // 2000 frames at 8000 per second make 0.25 s.
  auto clip = AudioClip::FromBytes(Wav(1, 8000, 16, 2000), AudioEncoding::Wav, "beep", "beep.wav");
  ASSERT_TRUE(clip.ok()) << clip.message();
  EXPECT_FLOAT_EQ((*clip)->length(), 0.25f);
  EXPECT_EQ((*clip)->name(), "beep");

  auto missing = engine::Resources::TryLoad<AudioClip>("Audio/NoSuchSound");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("Audio/NoSuchSound"), std::string::npos);
  EXPECT_FALSE(engine::Resources::TryLoad<AudioClip>("../Audio/click").ok()) << "unsafe paths are refused";
}

}  // namespace
