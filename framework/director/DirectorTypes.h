#pragma once

namespace Tamber {

// Registers the engine configuration asset and its enum.
void RegisterDirectorTypes();

}  // namespace Tamber
