#pragma once
// Receiver of the advert SDK's callbacks. The SDK may call it from any
// thread; an implementation moves its work to the main thread itself.

#include <string>

namespace TBPluginSDK {

class ITBADSListener {
 public:
  virtual ~ITBADSListener() = default;

  virtual void onAdLoaded(const std::string& adsID) = 0;
  virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
  virtual void onAdStarted(const std::string& adsID) = 0;
  virtual void onAdOpened(const std::string& adsID) = 0;
  virtual void onAdClosed(const std::string& adsID) = 0;
  virtual void onAdLeftApplication(const std::string& adsID) = 0;
  virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
  virtual void onAdCompleted(const std::string& adsID) = 0;
  virtual void onAdClicked(const std::string& adsID) = 0;
};

}  // namespace TBPluginSDK
