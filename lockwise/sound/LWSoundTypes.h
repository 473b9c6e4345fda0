#pragma once

namespace lockwise {

// Registers the scene sound controller and the four sound actions.
void RegisterSoundTypes();

}  // namespace lockwise
