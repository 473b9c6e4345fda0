#pragma once

namespace Tamber {

// Registers TBAudioSource and plugs the audio manager into the director's
// start-up and tick. Called from RegisterTamberTypes.
void RegisterAudioTypes();

}  // namespace Tamber
