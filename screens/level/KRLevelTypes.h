#pragma once

namespace lockwise {

// Registers the game's level scene, its state-machine actions and VelGETL13.
void RegisterKRLevelTypes();

}  // namespace lockwise
