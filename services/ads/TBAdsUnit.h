#pragma once
// One advert placement, known to the SDK by its id. Loads itself, retries a
// failed load on a scheduler timer, and answers questions through the SDK's
// advert plugin. The kinds override showing and the callbacks.
//
// Main thread only: the ads manager moves every SDK callback there.

#include <cstdint>
#include <string>

#include "services/ads/TBAdsCode.h"

namespace TBPluginSDK {

class TBADSPlugin;

class TBAdsUnit {
 public:
  static constexpr float kDefaultReLoadTime = 45;

  TBAdsUnit(std::string adsID, bool isRewardedvideo);
  // Drops this unit's scheduler and event registrations.
  virtual ~TBAdsUnit();
  TBAdsUnit(const TBAdsUnit&) = delete;
  TBAdsUnit& operator=(const TBAdsUnit&) = delete;

  const std::string& AdsID() const { return m_AdsID; }
  bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
  bool IsFailed() const { return m_IsFailed; }
  float ReLoadTime() const { return m_ReLoadTime; }

  // Takes the SDK's advert plugin and creates the placement there.
  void Create();
  void Load();
  void SetReLoadTime(float time) { m_ReLoadTime = time; }

  virtual TBAdsCode ShowAds();
  virtual void HideAds();
  virtual bool IsShow() const { return m_IsShow; }
  virtual bool AdsIsReady();
  virtual void ForceUpdatePosition(int x, int y);
  virtual void Destory();
  virtual bool IsPermission();
  virtual void onAdLoaded();
  virtual void onAdFailedToLoad();
  virtual void onAdOpened() {}
  virtual void onAdClosed() {}
  virtual void onAdLeftApplication() {}
  virtual void onAdStarted() {}
  virtual void onAdRewarded(const std::string& /*type*/) {}
  virtual void onAdCompleted() {}
  virtual void onAdClicked() {}

 protected:
  void _timerLoadAds(float dlt);

  std::string m_AdsID;
  bool m_IsRewardedVideoAds;
  // The plugin taken by Create; null once the SDK has replaced its plugins
  // (a later Init), until the unit is created again.
  TBADSPlugin* Plugin() const;

  TBADSPlugin* m_TBADSPlugin = nullptr;  // owned by the SDK system
  uint64_t m_PluginGeneration = 0;       // of TBPluginSDKMgr when taken
  float m_ReLoadTime = kDefaultReLoadTime;
  bool m_IsFailed = false;
  bool m_IsShow = false;
};

}  // namespace TBPluginSDK
