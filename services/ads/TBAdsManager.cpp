/*
 * Keeps the advert units by id and stands between the game and the SDK. Game calls look up a unit
 * and forward to it; an unknown id gives Null, false or no action. SDK callbacks travel the other
 * way: each is wrapped by queueToUnit, queued on Loom and matched to its unit only when it runs.
 * Once adverts are removed, only rewarded units stay in the map, and a later Init adds no others.
 */
#include "services/ads/TBAdsManager.h"

#include "framework/events/TBEventManager.h"
#include "framework/loom/Loom.h"
#include "services/ads/TBAdsUnit.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/TBPluginSDKUtils.h"

namespace TBPluginSDK {

TBAdsManager::TBAdsManager() { subscribe(); }

void TBAdsManager::subscribe() {
  // The last argument is the owner key by which the destructor drops this handler, which captures
  // the manager.
  if (auto* events = Tamber::TBEventManager::SP())
    events->AddEvent(
        Remove_ADS, [this](const std::string&, const Tamber::TBEventArgs&) { _onRemoveADS(); }, this);
}

TBAdsManager::~TBAdsManager() {
  // Clears the listener only while it is still this manager, so another instance that has taken
  // over stays attached.
  if (TBPluginSDKMgr::ADSListener() == this) TBPluginSDKMgr::SetADSListener(nullptr);
  if (auto* events = Tamber::TBEventManager::SP()) events->RemoveAllEvent(this);
}

void TBAdsManager::Init(std::vector<std::unique_ptr<TBAdsUnit>> list, const std::string& adsConfig,
                        float scaleFactor) {
  // The SDK's adverts come first because Create takes its plugin from there. The listener and Loom
  // follow before any Load, so an early callback has a receiver and a queue.
  TBPluginSDKMgr::InitADS(adsConfig, scaleFactor);
  TBPluginSDKMgr::SetADSListener(this);
  Tamber::Loom::Initialize();
  for (auto& unit : list) {
    // A skipped unit is never created in the SDK and is freed along with the list.
    if (!unit || (!unit->IsRewardedVideoAds() && m_removeAds)) continue;
    unit->Create();
    unit->Load();
    std::string id = unit->AdsID();
    // Callbacks sent during Load run in a later frame, when the unit is already in the map. A
    // repeated id replaces and frees the earlier unit.
    m_ADSUnits[id] = std::move(unit);
  }
}

TBAdsUnit* TBAdsManager::GetUnit(const std::string& adsID) const {
  auto it = m_ADSUnits.find(adsID);
  return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

TBAdsCode TBAdsManager::ShowAds(const std::string& adsID) {
  TBAdsUnit* unit = GetUnit(adsID);
  return unit ? unit->ShowAds() : TBAdsCode::Null;
}

TBAdsCode TBAdsManager::ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
  TBAdsUnit* unit = GetUnit(adsID);
  if (!unit) return TBAdsCode::Null;
  const TBScreenPixel p = TBPluginSDKUtils::GetCustomBannerPosition(pos, camera);
  // The position is applied after showing and whatever the code is, so a NoReady result still
  // moves the placement.
  TBAdsCode code = unit->ShowAds();
  unit->ForceUpdatePosition(p.x, p.y);
  return code;
}

void TBAdsManager::HideAds(const std::string& adsID) {
  if (TBAdsUnit* unit = GetUnit(adsID)) unit->HideAds();
}

void TBAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
  if (TBAdsUnit* unit = GetUnit(adsID)) unit->ForceUpdatePosition(x, y);
}

bool TBAdsManager::IsShow(const std::string& adsID) const {
  TBAdsUnit* unit = GetUnit(adsID);
  return unit && unit->IsShow();
}

bool TBAdsManager::AdsIsReady(const std::string& adsID) {
  TBAdsUnit* unit = GetUnit(adsID);
  return unit && unit->AdsIsReady();
}

bool TBAdsManager::AdsIsPermission(const std::string& adsID) {
  TBAdsUnit* unit = GetUnit(adsID);
  return unit && unit->IsPermission();
}

void TBAdsManager::_onRemoveADS() {
  // Nothing resets this flag, so it holds for the manager's lifetime.
  m_removeAds = true;
  for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
    if (it->second->IsRewardedVideoAds()) {
      ++it;
      continue;
    }
    // A destroyed unit also drops its event subscriptions, so a removed
    // banner is never shown again after an interstitial.
    it->second->Destory();
    // Erasing yields the next element, which is why only the rewarded branch advances the iterator
    // itself.
    it = m_ADSUnits.erase(it);
  }
}

template <class Call>
void TBAdsManager::queueToUnit(const std::string& adsID, Call call) {
  // The unit is looked up on the main thread: the map belongs to it, and the
  // unit may be gone by then.
  std::weak_ptr<const int> alive = m_alive.load();
  // The id and the call are copied because the SDK's arguments may be gone when this runs. The raw
  // manager pointer may be used only after the expiry test has passed.
  Tamber::Loom::QueueOnMainThread([this, alive, adsID, call](const std::any&) {
    if (alive.expired()) return;
    if (TBAdsUnit* unit = GetUnit(adsID)) call(*unit);
  });
}

void TBAdsManager::onAdLoaded(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdLoaded(); });
}

void TBAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdFailedToLoad(); });
}

void TBAdsManager::onAdStarted(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdStarted(); });
}

void TBAdsManager::onAdOpened(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdOpened(); });
}

void TBAdsManager::onAdClosed(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdClosed(); });
}

void TBAdsManager::onAdLeftApplication(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdLeftApplication(); });
}

void TBAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
  // The reward type is copied into the call for the same reason; the amount is not passed on.
  queueToUnit(adsID, [type](TBAdsUnit& u) { u.onAdRewarded(type); });
}

void TBAdsManager::onAdCompleted(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdCompleted(); });
}

void TBAdsManager::onAdClicked(const std::string& adsID) {
  queueToUnit(adsID, [](TBAdsUnit& u) { u.onAdClicked(); });
}

}  // namespace TBPluginSDK
