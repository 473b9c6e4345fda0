#pragma once
// The SDK's advert service. One instance serves every advert unit; each unit
// is named by its placement id.

#include <string>

namespace TBPluginSDK {

class TBADSPlugin {
 public:
  virtual ~TBADSPlugin() = default;

  virtual void Create(const std::string& name) = 0;
  // The outcome comes back as onAdLoaded or onAdFailedToLoad.
  virtual void LoadAds(const std::string& name) = 0;
  virtual void ShowAds(const std::string& name) = 0;
  virtual void HideAds(const std::string& name) = 0;
  // True when a loaded advert can be shown now.
  virtual bool AdsIsReady(const std::string& name) = 0;
  // Screen pixels from the top-left corner.
  virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
  virtual void Destory(const std::string& name) = 0;
  // True when this advert may be shown at all.
  virtual bool IsPermission(const std::string& name) = 0;
};

}  // namespace TBPluginSDK
