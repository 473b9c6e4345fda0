/*
 * Passes the game's advert calls on to the shared TBAdsManager, which receives the units in Init.
 * Until then m_Init blocks each forwarded call: banner calls do nothing, show requests return the
 * error code and questions answer false. Results of the manager's enum type are cast to int for
 * the adapter interface.
 */
#include "services/startup/TBAdsToLWAdsAdpater.h"

#include "services/ads/TBAdsManager.h"
#include "services/ads/TBBannerUnit.h"
#include "services/ads/TBInterstitialUnit.h"
#include "services/ads/TBRewardedvideoUnit.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

using TBPluginSDK::TBAdsCode;
using TBPluginSDK::TBAdsManager;

// Builds two banner units, one interstitial and one rewarded video, each under the id that
// LWADSManager uses for it, so later calls by id find their unit. The caller takes ownership of
// the list.
std::vector<std::unique_ptr<TBPluginSDK::TBAdsUnit>> TBAdsToLWAdsAdpater::createTBAdsUnit() {
  std::vector<std::unique_ptr<TBPluginSDK::TBAdsUnit>> units;
  units.reserve(4);
  units.push_back(std::make_unique<TBPluginSDK::TBBannerUnit>(LWADSManager::BannerAdsID));
  units.push_back(std::make_unique<TBPluginSDK::TBBannerUnit>(LWADSManager::RectAdsID));
  // Held in its own variable because Init must be called on the concrete type before the unit
  // moves into the list of base pointers.
  auto interstitial = std::make_unique<TBPluginSDK::TBInterstitialUnit>(LWADSManager::InterstitialAdsID);
  interstitial->Init(false, -1);
  units.push_back(std::move(interstitial));
  units.push_back(std::make_unique<TBPluginSDK::TBRewardedvideoUnit>(LWADSManager::RewardedvideoAdsID));
  for (auto& unit : units) unit->SetReLoadTime(kReLoadTime);
  return units;
}

void TBAdsToLWAdsAdpater::Init(const std::string& adsConfig, float scaleFactor) {
  // A second call would hand the manager a new set of units, so it returns early and its
  // configuration and scale are ignored.
  if (m_Init) return;
  TBAdsManager::SP()->Init(createTBAdsUnit(), adsConfig, scaleFactor);
  m_Init = true;
}

void TBAdsToLWAdsAdpater::ShowBanner(const std::string& adsID) {
  if (m_Init) TBAdsManager::SP()->ShowAds(adsID);
}

void TBAdsToLWAdsAdpater::ShowBanner(const std::string& adsID, engine::Vec2 pos,
                                     const engine::Camera* camera) {
  if (m_Init) TBAdsManager::SP()->ShowAds(adsID, pos, camera);
}

void TBAdsToLWAdsAdpater::HideBanner(const std::string& adsID) {
  if (m_Init) TBAdsManager::SP()->HideAds(adsID);
}

void TBAdsToLWAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (m_Init) TBAdsManager::SP()->ForceUpdatePosition(adsID, x, y);
}

int TBAdsToLWAdsAdpater::ShowInterstitial() {
  if (!m_Init) return static_cast<int>(TBAdsCode::Error);
  return static_cast<int>(TBAdsManager::SP()->ShowAds(LWADSManager::InterstitialAdsID));
}

int TBAdsToLWAdsAdpater::ShowRewardedVideo() {
  if (!m_Init) return static_cast<int>(TBAdsCode::Error);
  return static_cast<int>(TBAdsManager::SP()->ShowAds(LWADSManager::RewardedvideoAdsID));
}

bool TBAdsToLWAdsAdpater::AdsIsPermission(const std::string& adsID) {
  // The check comes first, so the manager is not asked before it has its units.
  return m_Init && TBAdsManager::SP()->AdsIsPermission(adsID);
}

bool TBAdsToLWAdsAdpater::AdsIsReady(const std::string& adsID) {
  return m_Init && TBAdsManager::SP()->AdsIsReady(adsID);
}

}  // namespace lockwise
