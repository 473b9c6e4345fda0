#pragma once
// The plugin SDK system of the platform the game runs on: the Java SDK on
// Android, the simulated one (from the service settings) elsewhere.

#include <memory>

namespace TBPluginSDK {
class TBSystem;
}

namespace lockwise {

std::unique_ptr<TBPluginSDK::TBSystem> CreatePlatformSystem();

}  // namespace lockwise
