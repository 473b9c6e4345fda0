#pragma once
// Words the SDK's own screens show (the desktop's simulated adverts), looked
// up by key in the player's language. The game installs its text table at
// start-up; until then a key stands for itself.

#include <functional>
#include <string>

namespace TBPluginSDK {

using TBTextSource = std::function<std::string(const std::string& key)>;

void SetTextSource(TBTextSource source);
std::string SdkText(const std::string& key);

}  // namespace TBPluginSDK
