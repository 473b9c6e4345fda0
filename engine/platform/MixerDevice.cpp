/*
 * Wraps SDL_mixer: Open starts the audio subsystem, the OGG decoder and the device in that order,
 * and the destructor undoes them in reverse. Decode turns file bytes into a chunk that Play puts
 * on a channel and that the caller hands back to Free while the device is still open.
 */
#include "engine/platform/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

// Clamps, then rounds to the nearest step of 0 to 128: 0.7 gives 89.6 + 0.5, cut to 90.
int ToMixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(int channels, std::string* error) {
  std::unique_ptr<MixerDevice> d(new MixerDevice());
  d->m_sdl = SdlRuntime(SdlRuntime::kAudio);
  if (!d->m_sdl.ok()) {
    if (error) *error = d->m_sdl.error();
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    if (error) *error = std::string("Mix_Init(OGG) failed: ") + Mix_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = std::string("Mix_OpenAudio failed: ") + Mix_GetError();
    // m_open is still false, so the destructor will not do this.
    Mix_Quit();
    return nullptr;
  }
  d->m_open = true;
  Mix_AllocateChannels(channels);
  return d;
}

// m_sdl is destroyed after this body, so it outlives the mixer calls here.
MixerDevice::~MixerDevice() {
  if (!m_open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
}

MixerDevice::Chunk MixerDevice::Decode(std::span<const uint8_t> bytes, std::string* error) const {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes the mixer close `rw`, on failure as well.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk && error) *error = Mix_GetError();
  return chunk;
}

void MixerDevice::Free(Chunk chunk) const { Mix_FreeChunk(chunk); }

int MixerDevice::AllocateChannels(int count) const { return Mix_AllocateChannels(count); }

bool MixerDevice::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

int MixerDevice::playingCount() const { return Mix_Playing(-1); }

MixerDevice::Chunk MixerDevice::ChunkOn(int channel) const { return Mix_GetChunk(channel); }

bool MixerDevice::Play(int channel, Chunk chunk, bool loop, float volume, std::string* error) const {
  // Set before playing so that the sound does not start at the channel's previous volume.
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0) return true;
  if (error) *error = Mix_GetError();
  return false;
}

void MixerDevice::Halt(int channel) const { Mix_HaltChannel(channel); }

void MixerDevice::HaltAll() const { Mix_HaltChannel(-1); }

void MixerDevice::SetVolume(int channel, float volume) const { Mix_Volume(channel, ToMixVolume(volume)); }

}  // namespace engine
