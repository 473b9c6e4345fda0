#pragma once

namespace lockwise {

// Registers the HUD's view and components and offers its controller to the
// launch under LWUIConfig::GameUI.
void RegisterHudTypes();

}  // namespace lockwise
