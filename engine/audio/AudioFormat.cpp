/*
 * Walks the container structure of an encoded sound and takes channels, rate and frame count from
 * it without decoding the audio data. The Ogg reader goes page by page, learning the codec from
 * the first page and the length from the last usable granule; the WAV reader goes chunk by chunk
 * and divides the data size by the frame size. Both check how many bytes are left before reading a
 * header, and return an error naming the file.
 */
#include "engine/audio/AudioFormat.h"

#include <cstring>

namespace engine {
namespace {

// Little-endian reads put together byte by byte, so host byte order and alignment do not matter:
// 0x80 0xBB gives 0xBB80, which is 48000.
uint32_t U16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t U32(const uint8_t* p) { return U16(p) | U16(p + 2) << 16; }
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32; }

Status Bad(const std::string& file, const std::string& why) { return Status::Error(file + ": " + why); }

}  // namespace

Result<AudioInfo> ReadOggInfo(std::span<const uint8_t> b, const std::string& file) {
  AudioInfo info;
  uint32_t serial = 0;
  bool opus = false;
  int preSkip = 0;
  int64_t lastGranule = -1;
  size_t pos = 0;
  bool first = true;
  while (pos < b.size()) {
    if (b.size() - pos < 27 || std::memcmp(&b[pos], "OggS", 4) != 0)
      return Bad(file, "not an Ogg stream (bad page at byte " + std::to_string(pos) + ")");
    const uint8_t* page = &b[pos];
    const size_t segments = page[26];
    if (b.size() - pos < 27 + segments) return Bad(file, "truncated Ogg page");
    size_t body = 0;
    // The body length is the sum of the segment table: entries 255, 255 and 10 make 520 bytes.
    for (size_t i = 0; i < segments; ++i) body += page[27 + i];
    const size_t header = 27 + segments;
    if (b.size() - pos < header + body) return Bad(file, "truncated Ogg page");
    const uint8_t* data = page + header;
    const uint64_t granule = U64(page + 6);
    const uint32_t pageSerial = U32(page + 14);
    if (first) {
      serial = pageSerial;
      if (body >= 16 && data[0] == 1 && std::memcmp(data + 1, "vorbis", 6) == 0) {
        info.channels = data[11];
        info.sampleRate = static_cast<int>(U32(data + 12));
      } else if (body >= 19 && std::memcmp(data, "OpusHead", 8) == 0) {
        opus = true;
        info.channels = data[9];
        preSkip = static_cast<int>(U16(data + 10));
        info.sampleRate = 48000;  // Opus granules count 48 kHz samples
      } else {
        return Bad(file, "an Ogg stream that is neither Vorbis nor Opus");
      }
      first = false;
    }
    // All ones means no packet ends on this page, so it carries no position. Pages of other
    // streams are passed over.
    if (pageSerial == serial && granule != ~uint64_t(0)) lastGranule = static_cast<int64_t>(granule);
    pos += header + body;
  }
  if (first) return Bad(file, "empty Ogg stream");
  if (info.channels <= 0 || info.sampleRate <= 0) return Bad(file, "bad Ogg stream header");
  // An Opus stream ending at granule 48312 with a pre-skip of 312 has 48000 frames, one second.
  info.frames = lastGranule < 0 ? 0 : lastGranule - (opus ? preSkip : 0);
  if (info.frames < 0) info.frames = 0;
  return info;
}

Result<AudioInfo> ReadWavInfo(std::span<const uint8_t> b, const std::string& file) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return Bad(file, "not a RIFF WAVE file");
  AudioInfo info;
  uint32_t blockAlign = 0;
  bool haveFormat = false, haveData = false;
  uint64_t dataBytes = 0;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = &b[pos];
    const uint32_t size = U32(chunk + 4);
    const size_t avail = b.size() - pos - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || avail < 16) return Bad(file, "short fmt chunk");
      const uint32_t format = U16(chunk + 8);
      if (format != 1 && format != 3 && format != 0xFFFE)
        return Bad(file, "unsupported WAV encoding " + std::to_string(format));
      info.channels = static_cast<int>(U16(chunk + 10));
      info.sampleRate = static_cast<int>(U32(chunk + 12));
      blockAlign = U16(chunk + 20);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data size past the end (streamed writers) counts what is there.
      dataBytes = size <= avail ? size : avail;
      haveData = true;
    }
    // Chunks are padded to an even length: size 5 advances 8 + 5 + 1 = 14 bytes. A size past the
    // end ends the loop.
    pos += 8 + static_cast<size_t>(size) + (size & 1);
  }
  if (!haveFormat) return Bad(file, "no fmt chunk");
  if (!haveData) return Bad(file, "no data chunk");
  if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign == 0) return Bad(file, "bad fmt chunk");
  // 176400 bytes at 4 bytes per frame give 44100 frames; a partial last frame is dropped.
  info.frames = static_cast<int64_t>(dataBytes / blockAlign);
  return info;
}

Result<AudioInfo> ReadAudioInfo(std::span<const uint8_t> bytes, AudioEncoding encoding,
                                const std::string& file) {
  return encoding == AudioEncoding::Ogg ? ReadOggInfo(bytes, file) : ReadWavInfo(bytes, file);
}

}  // namespace engine
