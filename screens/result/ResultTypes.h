#pragma once

namespace lockwise {

// Registers the win and lose panels' views and offers their controllers to
// the launch under LWUIConfig::GameWinPanel and GameLosePanel.
void RegisterResultTypes();

}  // namespace lockwise
