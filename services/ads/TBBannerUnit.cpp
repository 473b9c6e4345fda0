/*
 * Keeps the game's wish to see a banner apart from whether an interstitial is open. The plugin is
 * asked to show only when the wish is set and no interstitial is known to be open, and the two
 * interstitial events update the second condition.
 */
#include "services/ads/TBBannerUnit.h"

#include "framework/events/TBEventManager.h"
#include "services/ads/TBAdsManager.h"
#include "services/sdk/TBADSPlugin.h"

namespace TBPluginSDK {

TBBannerUnit::TBBannerUnit(std::string adsID) : TBAdsUnit(std::move(adsID), false) {
  // The event manager must exist before a banner is built. The base destructor removes both
  // handlers by owner.
  auto* events = Tamber::TBEventManager::SP();
  events->AddEvent(
      TBAdsManager::Interstitial_Opened,
      [this](const std::string&, const Tamber::TBEventArgs&) { _onInterstitialOpened(); }, this);
  events->AddEvent(
      TBAdsManager::Interstitial_Closed,
      [this](const std::string&, const Tamber::TBEventArgs&) { _onInterstitialClosed(); }, this);
}

TBAdsCode TBBannerUnit::ShowAds() {
  m_IsShow = true;
  TBADSPlugin* p = Plugin();
  if (!m_InterstitialIsShow && p) p->ShowAds(m_AdsID);
  // The result is the same whether the banner was shown or held back.
  return TBAdsCode::None;
}

void TBBannerUnit::_onInterstitialOpened() {
  m_InterstitialIsShow = true;
  // The wish to show stays, so the banner returns after the interstitial.
  TBADSPlugin* p = Plugin();
  if (m_IsShow && p) p->HideAds(m_AdsID);
}

void TBBannerUnit::_onInterstitialClosed() {
  m_InterstitialIsShow = false;
  TBADSPlugin* p = Plugin();
  // A HideAds call during the interstitial clears m_IsShow, so that banner stays hidden here.
  if (m_IsShow && p) p->ShowAds(m_AdsID);
}

}  // namespace TBPluginSDK
