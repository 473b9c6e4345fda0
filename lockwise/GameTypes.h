#pragma once

namespace lockwise {

// Registers the escape-game framework's, the screens' and the services'
// types, and the game's launch class. Called once at start-up after
// Tamber::RegisterTamberTypes.
void RegisterGameTypes();

}  // namespace lockwise
