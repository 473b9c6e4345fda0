#pragma once

namespace engine {

// Registers the engine's component types, enums and resource loaders. Called
// once at start-up (later calls do nothing).
void RegisterEngineTypes();

}  // namespace engine
