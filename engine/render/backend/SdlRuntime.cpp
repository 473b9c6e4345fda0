/*
 * Turns a subsystem mask into a counted hold on SDL that lasts as long as the object. The mask is
 * stored only after a successful init, moves hand it on, and releasing it quits the same flags, so
 * counts stay balanced.
 */
#include "engine/render/backend/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>

namespace engine {
namespace {

std::mutex gMutex;

// Bits outside the four named ones are dropped; kEvents | kAudio (5) gives SDL_INIT_EVENTS |
// SDL_INIT_AUDIO.
Uint32 ToSdlFlags(unsigned subsystems) {
  Uint32 flags = 0;
  if (subsystems & SdlRuntime::kEvents) flags |= SDL_INIT_EVENTS;
  if (subsystems & SdlRuntime::kVideo) flags |= SDL_INIT_VIDEO;
  if (subsystems & SdlRuntime::kAudio) flags |= SDL_INIT_AUDIO;
  if (subsystems & SdlRuntime::kTimer) flags |= SDL_INIT_TIMER;
  return flags;
}

}  // namespace

// SDL_InitSubSystem / SDL_QuitSubSystem keep their own per-subsystem counts,
// so pairing them per object is enough; SDL_Quit is never called so that
// code outside this class that initialised SDL keeps working.
SdlRuntime::SdlRuntime(unsigned subsystems) {
  std::lock_guard lock(gMutex);
  SDL_SetMainReady();
  const Uint32 flags = ToSdlFlags(subsystems);
  if (flags != 0 && SDL_InitSubSystem(flags) != 0) {
    const char* why = SDL_GetError();
    error_ = std::string("SDL_InitSubSystem failed: ") + (*why ? why : "unknown error");
    // held_ stays 0 here, so the destructor won't quit what was never initialised.
    return;
  }
  held_ = subsystems;
}

SdlRuntime::~SdlRuntime() { Release(); }

SdlRuntime::SdlRuntime(SdlRuntime&& other) noexcept : held_(other.held_), error_(std::move(other.error_)) {
  other.held_ = 0;
}

SdlRuntime& SdlRuntime::operator=(SdlRuntime&& other) noexcept {
  if (this != &other) {
    // Must precede the overwrite of held_, or the old hold would never be given back.
    Release();
    held_ = other.held_;
    error_ = std::move(other.error_);
    other.held_ = 0;
  }
  return *this;
}

void SdlRuntime::Release() {
  if (held_ == 0) return;
  std::lock_guard lock(gMutex);
  SDL_QuitSubSystem(ToSdlFlags(held_));
  held_ = 0;
}

bool SdlRuntime::EnsureImage(std::string* error) {
  static std::once_flag once;
  static int initialised = 0;
  static std::string failure;
  // The outcome is kept: after a failure, later calls report the same message without retrying.
  std::call_once(once, [] {
    initialised = IMG_Init(IMG_INIT_PNG);
    if (!(initialised & IMG_INIT_PNG)) failure = std::string("IMG_Init(PNG) failed: ") + IMG_GetError();
  });
  if (!failure.empty() && error) *error = failure;
  return failure.empty();
}

}  // namespace engine
