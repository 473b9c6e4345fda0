#pragma once

namespace Tamber {

// Registers the click listener, the scale and toggle buttons and the grey image.
void RegisterButtonTypes();

}  // namespace Tamber
