#pragma once

namespace Tamber {

// Registers the application framework's and widgets' component, data-asset
// and record types. Called once at start-up after the engine's types.
void RegisterTamberTypes();

}  // namespace Tamber
