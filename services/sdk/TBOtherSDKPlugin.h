#pragma once
// What the other-SDK initialisation returned; nothing uses it further.

namespace TBPluginSDK {

class TBOtherSDKPlugin {
 public:
  virtual ~TBOtherSDKPlugin() = default;
};

}  // namespace TBPluginSDK
