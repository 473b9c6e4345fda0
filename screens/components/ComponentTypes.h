#pragma once

namespace lockwise {

// Registers the game's scene components and the blur's launch step. Called
// from RegisterGameTypes.
void RegisterComponentTypes();

}  // namespace lockwise
