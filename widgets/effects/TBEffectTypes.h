#pragma once

namespace Tamber {

// Registers the camera image effects. Called from RegisterTamberTypes.
void RegisterEffectTypes();

}  // namespace Tamber
