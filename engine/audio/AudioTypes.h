#pragma once

namespace engine {

// Registers the audio clip loader and the AudioSource component. Called from
// RegisterEngineTypes.
void RegisterAudioTypes();

}  // namespace engine
