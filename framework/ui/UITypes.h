#pragma once

namespace Tamber {

// Registers the UI manager's components (views, link, UI canvas) and the
// director's UI canvas start-up step.
void RegisterUITypes();

}  // namespace Tamber
