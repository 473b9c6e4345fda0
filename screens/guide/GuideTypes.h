#pragma once

namespace lockwise {

// Registers the tutorial's components and the guide panel's view, and offers
// its controller to the launch under LWUIConfig::GuidePanel.
void RegisterGuideTypes();

}  // namespace lockwise
