#pragma once

namespace Tamber {

// Registers the safe-area, canvas-match and mirroring components.
void RegisterLayoutTypes();

}  // namespace Tamber
