/*
 * Passes advert calls to one shared adapter, checking for it each time, so callers need no check
 * of their own. The return value of a show request tells only how the request went; whether a
 * rewarded video was watched arrives separately through the RewardedVideoOver_ADS event.
 */
#include "services/gameads/LWADSManager.h"

#include "engine/state/StateReset.h"
#include "services/gameads/IADSAdapter.h"

namespace lockwise {

void LWADSManager::Init(std::shared_ptr<IADSAdapter> adapter) {
  // Only the step from none to one registers the reset. Once that reset has emptied the pointer,
  // the next Init registers again.
  if (!m_ADSAdapter && adapter)
    engine::StateReset::Register([] { m_ADSAdapter.reset(); }, engine::StateReset::Keep::Once);
  m_ADSAdapter = std::move(adapter);
}

// A borrowed pointer: Init or a state reset may release the adapter behind it.
IADSAdapter* LWADSManager::Adapter() { return m_ADSAdapter.get(); }

void LWADSManager::ShowBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID);
}

void LWADSManager::ShowBanner(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  if (m_ADSAdapter) m_ADSAdapter->ShowBanner(adsID, pos, camera);
}

void LWADSManager::HideBanner(const std::string& adsID) {
  if (m_ADSAdapter) m_ADSAdapter->HideBanner(adsID);
}

void LWADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (m_ADSAdapter) m_ADSAdapter->ForceUpdatePosition(adsID, x, y);
}

void LWADSManager::PreLoadInterstitial() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadInterstitial();
}

void LWADSManager::PreLoadRewardedVideo() {
  if (m_ADSAdapter) m_ADSAdapter->PreLoadRewardedVideo();
}

bool LWADSManager::AdsIsPermission(const std::string& adsID) {
  return m_ADSAdapter && m_ADSAdapter->AdsIsPermission(adsID);
}

bool LWADSManager::AdsIsReady(const std::string& adsID) {
  return m_ADSAdapter && m_ADSAdapter->AdsIsReady(adsID);
}

// A 0 can also be the adapter's own TBAdsCode::None, so it does not prove that no adapter is
// installed.
int LWADSManager::ShowInterstitial() { return m_ADSAdapter ? m_ADSAdapter->ShowInterstitial() : 0; }

int LWADSManager::ShowRewardedVideo() { return m_ADSAdapter ? m_ADSAdapter->ShowRewardedVideo() : 0; }

}  // namespace lockwise
