#pragma once

namespace engine {

// Registers the 2D colliders.
void RegisterPhysics2DTypes();

}  // namespace engine
