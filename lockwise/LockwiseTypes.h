#pragma once

namespace lockwise {

// Registers the escape-game framework's and the services' types, and the
// game's launch class.
void RegisterLockwiseTypes();

}  // namespace lockwise
