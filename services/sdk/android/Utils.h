#pragma once
// Java names of the plugin SDK.

namespace TBPluginSDK::Android {

struct Utils {
  static constexpr const char* TBPluginSDKClassName = "com.tamber.tbpluginsdk.TBPluginSDK";
  static constexpr const char* TBADSListenerClassName = "com.tamber.tbpluginsdk.TBADSListener";
  static constexpr const char* TBPluginListenerClassName = "com.tamber.tbpluginsdk.TBPluginListener";
};

}  // namespace TBPluginSDK::Android
