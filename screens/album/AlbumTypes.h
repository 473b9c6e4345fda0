#pragma once

namespace lockwise {

// Registers the achievement album's components, the achievement card and
// the action VelAchDelayDisplay.
void RegisterAlbumTypes();

}  // namespace lockwise
