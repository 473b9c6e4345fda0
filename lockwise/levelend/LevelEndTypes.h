#pragma once

namespace lockwise {

// Registers the level-end and achievement actions.
void RegisterLevelEndTypes();

}  // namespace lockwise
