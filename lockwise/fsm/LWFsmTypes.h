#pragma once

namespace lockwise {

// Registers the state-machine bridge components and the scene actions.
void RegisterFsmBridgeTypes();

}  // namespace lockwise
