#pragma once
// The process's audio backend, chosen on first use: silent for headless runs
// and when SDL_AUDIODRIVER is "dummy" (tests), else SDL_mixer on the audio
// device, falling back to silent (with one message) when the device cannot
// be opened.

#include <memory>

namespace engine {

class AudioBackend;

class AudioEngine {
 public:
  static AudioBackend& backend();
  // Replaces the backend (tests); null chooses again on next use. Voices of
  // the old backend go stale.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  // Closes the device; the next use chooses again.
  static void Shutdown() { SetBackend(nullptr); }
  // Bumped whenever the backend changes, so holders of voices can tell.
  static unsigned generation();
};

}  // namespace engine
