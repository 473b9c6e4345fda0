#pragma once

namespace lockwise {

// Registers the bag's components, views and actions, and offers the bag's
// panel controllers to the launch.
void RegisterBagTypes();

}  // namespace lockwise
