/*
 * Makes the Java proxy whose one handler passes its text argument to the shared plugin listener,
 * looked up afresh at each call.
 */
#include "services/sdk/android/TBPluginListenerAndroid.h"

#include "services/sdk/TBPluginListener.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/android/Utils.h"

namespace TBPluginSDK::Android {

engine::Result<TBPluginListenerAndroid> TBPluginListenerAndroid::Create() {
  engine::Result<engine::java::JavaProxy> made =
      engine::java::JavaProxy::Create(Utils::TBPluginListenerClassName);
  if (!made.ok()) return made.status();
  engine::java::JavaProxy proxy = std::move(*made);
  // Registered before the proxy is handed out, so the first call from Java already finds its
  // handler.
  proxy.On("onCallFunc", [](const engine::java::ProxyCall& call) {
    if (auto listener = TBPluginSDKMgr::TBPluginListener()) listener->onCallFunc(call.String(0));
  });
  return TBPluginListenerAndroid(std::move(proxy));
}

}  // namespace TBPluginSDK::Android
