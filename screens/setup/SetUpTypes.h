#pragma once

namespace lockwise {

// Registers the settings panel's view and offers its controller to the
// launch under LWUIConfig::SetUpPanel.
void RegisterSetUpTypes();

}  // namespace lockwise
