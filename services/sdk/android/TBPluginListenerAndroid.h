#pragma once
// The native side of "com.tamber.tbpluginsdk.TBPluginListener": onCallFunc
// goes, on the Java thread, to the TBPluginListener that TBPluginSDKMgr holds.

#include "engine/core/Status.h"
#include "engine/java/JavaProxy.h"

namespace TBPluginSDK::Android {

class TBPluginListenerAndroid {
 public:
  static engine::Result<TBPluginListenerAndroid> Create();

  const engine::java::JavaProxy& proxy() const { return m_proxy; }

 private:
  explicit TBPluginListenerAndroid(engine::java::JavaProxy proxy) : m_proxy(std::move(proxy)) {}
  engine::java::JavaProxy m_proxy;
};

}  // namespace TBPluginSDK::Android
