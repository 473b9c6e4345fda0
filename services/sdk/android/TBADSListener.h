#pragma once
// The native side of "com.tamber.tbpluginsdk.TBADSListener": each Java call
// goes at once, on the Java thread, to the listener TBPluginSDKMgr holds at
// that moment (so one set after InitADS still hears everything).

#include "engine/core/Status.h"
#include "engine/java/JavaProxy.h"

namespace TBPluginSDK::Android {

class TBADSListener {
 public:
  static engine::Result<TBADSListener> Create();

  const engine::java::JavaProxy& proxy() const { return m_proxy; }

 private:
  explicit TBADSListener(engine::java::JavaProxy proxy) : m_proxy(std::move(proxy)) {}
  engine::java::JavaProxy m_proxy;
};

}  // namespace TBPluginSDK::Android
