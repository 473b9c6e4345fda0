/*
 * Holds one process-wide backend, made lazily, and a counter that tells voice holders when it was
 * replaced. Creating and replacing both raise the counter, while reading the counter never creates
 * a backend.
 */
#include "engine/audio/AudioEngine.h"

#include <cstdlib>
#include <cstring>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<AudioBackend> backend;
  unsigned generation = 1;
};

// Never destroyed: sources still in the world at exit stop their voices
// late. The device closes with the process.
State& S() {
  static State* const s = new State();
  return *s;
}

std::unique_ptr<AudioBackend> Choose() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  if (Application::IsHeadless() || (driver && std::strcmp(driver, "dummy") == 0))
    return std::make_unique<SilentAudioBackend>();
  std::string error;
  if (auto mixer = MixerAudioBackend::Open(&error)) return mixer;
  log::Warn("audio: no sound device (" + error + "); playing silently");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioBackend& AudioEngine::backend() {
  State& s = S();
  if (!s.backend) {
    s.backend = Choose();
    // The count starts at 1, so first use makes it 2, Shutdown 3 and the next use 4.
    ++s.generation;
  }
  return *s.backend;
}

void AudioEngine::SetBackend(std::unique_ptr<AudioBackend> backend) {
  State& s = S();
  // Destroys the old backend at once, so references obtained from backend() end here.
  s.backend = std::move(backend);
  ++s.generation;
}

unsigned AudioEngine::generation() { return S().generation; }

}  // namespace engine
