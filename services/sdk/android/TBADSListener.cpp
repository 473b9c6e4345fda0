/*
 * Builds the Java proxy that receives advert callbacks and routes each one by its method name to a
 * handler. The handlers hold no listener of their own: they ask TBPluginSDKMgr at every call and
 * drop the event when there is none. The finished object is returned by value, and
 * TBPluginSDKAndroid::InitADS passes its proxy to Java.
 */
#include "services/sdk/android/TBADSListener.h"

#include "services/sdk/ITBADSListener.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/android/Utils.h"

namespace TBPluginSDK::Android {

namespace {
using engine::java::ProxyCall;

// A handler passing the call's first argument (the advert id) to `method`.
template <void (ITBADSListener::*Method)(const std::string&)>
void forwardId(const ProxyCall& call) {
  if (ITBADSListener* l = TBPluginSDKMgr::ADSListener()) (l->*Method)(call.String(0));
}
}  // namespace

engine::Result<TBADSListener> TBADSListener::Create() {
  engine::Result<engine::java::JavaProxy> made =
      engine::java::JavaProxy::Create(Utils::TBADSListenerClassName);
  if (!made.ok()) return made.status();
  engine::java::JavaProxy proxy = std::move(*made);
  // Every handler is registered before the proxy leaves this function, so Java cannot call one
  // that is not there yet.
  proxy.On("onAdLoaded", forwardId<&ITBADSListener::onAdLoaded>)
      .On("onAdStarted", forwardId<&ITBADSListener::onAdStarted>)
      .On("onAdOpened", forwardId<&ITBADSListener::onAdOpened>)
      .On("onAdClosed", forwardId<&ITBADSListener::onAdClosed>)
      .On("onAdLeftApplication", forwardId<&ITBADSListener::onAdLeftApplication>)
      .On("onAdCompleted", forwardId<&ITBADSListener::onAdCompleted>)
      .On("onAdClicked", forwardId<&ITBADSListener::onAdClicked>)
      .On("onAdFailedToLoad",
          [](const ProxyCall& call) {
            if (ITBADSListener* l = TBPluginSDKMgr::ADSListener())
              l->onAdFailedToLoad(call.String(0), call.String(1));
          })
      .On("onAdRewarded", [](const ProxyCall& call) {
        // Reads the advert id, the reward type and the amount, in the order the desktop plugin
        // also reports them.
        if (ITBADSListener* l = TBPluginSDKMgr::ADSListener())
          l->onAdRewarded(call.String(0), call.String(1), call.Float(2));
      });
  return TBADSListener(std::move(proxy));
}

}  // namespace TBPluginSDK::Android
