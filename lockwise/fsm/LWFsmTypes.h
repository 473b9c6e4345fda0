#pragma once

namespace lockwise {

// Registers the state-machine bridge components and the scene actions.
void RegisterFsmBridgeTypes();

// Registers every escape-framework action and component that level machines
// use: the bridge and scene actions, stages, scene sound.
void RegisterLWActionTypes();

}  // namespace lockwise
