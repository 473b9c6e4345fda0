#pragma once

namespace Tamber {

// Registers the input module and the 2D raycaster, and the director's steps
// that add them (driver object; main camera of each scene).
void RegisterInputTypes();

}  // namespace Tamber
