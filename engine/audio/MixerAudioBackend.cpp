#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

uint64_t KeyOf(const AudioClip& clip) { return uint64_t(clip.slot()) << 32 | clip.generation(); }

int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
  b->m_sdl = SdlRuntime(SdlRuntime::kAudio);
  if (!b->m_sdl.ok()) {
    if (error) *error = b->m_sdl.error();
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    if (error) *error = std::string("Mix_Init(OGG) failed: ") + Mix_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("Mix_OpenAudio failed: ") + Mix_GetError();
    Mix_Quit();
    return nullptr;
  }
  b->m_open = true;
  Mix_AllocateChannels(kInitialChannels);
  b->m_serials.assign(kInitialChannels, 0);
  return b;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  for (auto& [key, c] : m_chunks) Mix_FreeChunk(c.chunk);
  m_chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  const uint64_t key = KeyOf(clip);
  if (auto it = m_chunks.find(key); it != m_chunks.end()) return it->second.chunk;
  if (m_chunks.size() >= m_pruneAt) DropDeadChunks();
  const auto bytes = clip.bytes();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    log::Error("audio: cannot decode \"" + clip.path() + "\": " + Mix_GetError());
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
      if (Mix_GetChunk(ch) == it->second.chunk) {
        Mix_HaltChannel(ch);
        m_serials[static_cast<size_t>(ch)] = 0;
      }
    Mix_FreeChunk(it->second.chunk);
    it = m_chunks.erase(it);
  }
  m_pruneAt = std::max<size_t>(16, m_chunks.size() * 2);
}

int MixerAudioBackend::FreeChannel() {
  const int n = static_cast<int>(m_serials.size());
  for (int ch = 0; ch < n; ++ch)
    if (!Mix_Playing(ch)) return ch;
  const int grown = Mix_AllocateChannels(n * 2);
  m_serials.resize(static_cast<size_t>(grown), 0);
  return grown > n ? n : -1;
}

bool MixerAudioBackend::Owns(Voice v) const {
  return v && v.index < m_serials.size() && m_serials[v.index] == v.serial;
}

Voice MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return {};
  const int ch = FreeChannel();
  if (ch < 0) return {};
  Mix_Volume(ch, ToMixVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    log::Error("audio: cannot play \"" + clip.path() + "\": " + Mix_GetError());
    return {};
  }
  if (++m_nextSerial == 0) m_nextSerial = 1;
  m_serials[static_cast<size_t>(ch)] = m_nextSerial;
  return {static_cast<uint32_t>(ch), m_nextSerial};
}

void MixerAudioBackend::Stop(Voice v) {
  if (!Owns(v)) return;
  Mix_HaltChannel(static_cast<int>(v.index));
  m_serials[v.index] = 0;
}

bool MixerAudioBackend::IsPlaying(Voice v) const {
  return Owns(v) && Mix_Playing(static_cast<int>(v.index)) != 0;
}

void MixerAudioBackend::SetVolume(Voice v, float volume) {
  if (Owns(v)) Mix_Volume(static_cast<int>(v.index), ToMixVolume(volume));
}

int MixerAudioBackend::playingCount() const { return Mix_Playing(-1); }

}  // namespace engine
