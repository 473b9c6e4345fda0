#pragma once

namespace lockwise {

// Registers the stage transitions, the stage room and the stage actions.
void RegisterStageTypes();

}  // namespace lockwise
