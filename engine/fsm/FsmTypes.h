#pragma once

namespace engine {

// Registers the state-machine component, its parameter records and the stock
// action library. Called from RegisterEngineTypes.
void RegisterFsmTypes();

}  // namespace engine
