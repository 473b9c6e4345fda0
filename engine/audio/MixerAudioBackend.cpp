/*
 * Turns each Play into a decoded chunk, a free channel and a fresh serial. The serial is stored
 * per channel and returned in the voice, so a later call acts only while both still match. Decoded
 * chunks are cached by clip and freed in batches when the cache reaches a limit, or all at once on
 * destruction.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

// Slot in the high 32 bits, generation in the low, so a new clip in a reused slot gets a different
// key.
uint64_t KeyOf(const AudioClip& clip) { return uint64_t(clip.slot()) << 32 | clip.generation(); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
  b->m_device = MixerDevice::Open(kInitialChannels, error);
  if (!b->m_device) return nullptr;
  b->m_serials.assign(kInitialChannels, 0);
  return b;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!m_device) return;
  // Channels must stop before the chunks they read are freed.
  m_device->HaltAll();
  for (auto& [key, c] : m_chunks) m_device->Free(c.chunk);
  m_chunks.clear();
}

MixerDevice::Chunk MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  const uint64_t key = KeyOf(clip);
  if (auto it = m_chunks.find(key); it != m_chunks.end()) return it->second.chunk;
  if (m_chunks.size() >= m_pruneAt) DropDeadChunks();
  std::string error;
  MixerDevice::Chunk chunk = m_device->Decode(clip.bytes(), &error);
  if (!chunk) {
    log::Error("audio: cannot decode \"" + clip.path() + "\": " + error);
    return nullptr;
  }
  m_chunks[key] = {Ref<AudioClip>(const_cast<AudioClip*>(&clip)), chunk};
  return chunk;
}

// Frees the chunks of clips that were unloaded, halting channels still on them.
void MixerAudioBackend::DropDeadChunks() {
  for (auto it = m_chunks.begin(); it != m_chunks.end();) {
    if (it->second.clip) {
      ++it;
      continue;
    }
    for (int ch = 0; ch < static_cast<int>(m_serials.size()); ++ch)
      if (m_device->ChunkOn(ch) == it->second.chunk) {
        m_device->Halt(ch);
        m_serials[static_cast<size_t>(ch)] = 0;
      }
    m_device->Free(it->second.chunk);
    it = m_chunks.erase(it);
  }
  // With 5 live chunks left the next sweep waits for 16, with 20 left for 40, so sweeps stay rare
  // as the cache grows.
  m_pruneAt = std::max<size_t>(16, m_chunks.size() * 2);
}

int MixerAudioBackend::FreeChannel() {
  const int n = static_cast<int>(m_serials.size());
  for (int ch = 0; ch < n; ++ch)
    if (!m_device->IsPlaying(ch)) return ch;
  // All channels busy: 16 grow to 32 and channel 16, the first new one, is returned. -1 means the
  // device added none.
  const int grown = m_device->AllocateChannels(n * 2);
  m_serials.resize(static_cast<size_t>(grown), 0);
  return grown > n ? n : -1;
}

bool MixerAudioBackend::Owns(Voice v) const {
  // If channel 3 gets serial 9 after serial 5, the voice {3, 5} no longer matches.
  return v && v.index < m_serials.size() && m_serials[v.index] == v.serial;
}

Voice MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  MixerDevice::Chunk chunk = ChunkFor(clip);
  if (!chunk) return {};
  const int ch = FreeChannel();
  if (ch < 0) return {};
  std::string error;
  if (!m_device->Play(ch, chunk, loop, volume, &error)) {
    log::Error("audio: cannot play \"" + clip.path() + "\": " + error);
    return {};
  }
  // Skips 0 on wraparound, since it marks a free channel.
  if (++m_nextSerial == 0) m_nextSerial = 1;
  m_serials[static_cast<size_t>(ch)] = m_nextSerial;
  return {static_cast<uint32_t>(ch), m_nextSerial};
}

void MixerAudioBackend::Stop(Voice v) {
  if (!Owns(v)) return;
  m_device->Halt(static_cast<int>(v.index));
  m_serials[v.index] = 0;
}

bool MixerAudioBackend::IsPlaying(Voice v) const {
  return Owns(v) && m_device->IsPlaying(static_cast<int>(v.index));
}

void MixerAudioBackend::SetVolume(Voice v, float volume) {
  if (Owns(v)) m_device->SetVolume(static_cast<int>(v.index), volume);
}

int MixerAudioBackend::playingCount() const { return m_device->playingCount(); }

}  // namespace engine
