#pragma once

namespace engine {

// Registers the event system, the input modules and the 2D raycaster.
void RegisterEventTypes();

}  // namespace engine
