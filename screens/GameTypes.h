#pragma once

namespace lockwise {

// Registers the tamber layer's, the escape-game framework's, the screens'
// and the services' types, and the game's launch class. Called once at
// start-up.
void RegisterGameTypes();

}  // namespace lockwise
