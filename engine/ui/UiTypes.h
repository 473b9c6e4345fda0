#pragma once

namespace engine {

// Registers the UI toolkit's components, enums and records.
void RegisterUiTypes();

}  // namespace engine
