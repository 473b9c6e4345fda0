#pragma once

namespace engine {

// Registers the state-machine component and its parameter records. Called
// from RegisterEngineTypes, before the stock action library.
void RegisterFsmTypes();

}  // namespace engine
