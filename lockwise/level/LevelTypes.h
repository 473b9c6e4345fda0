#pragma once

namespace lockwise {

// Registers the level scene components (after the stage types).
void RegisterLevelTypes();

}  // namespace lockwise
