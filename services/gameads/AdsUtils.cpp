#include "services/gameads/AdsUtils.h"

#include "framework/events/TBEventManager.h"
#include "framework/utils/LanguageCode.h"
#include "services/gameads/LWADSManager.h"
#include "services/sdk/TBSdkTexts.h"
#include "widgets/dialog/TBDialogManager.h"

namespace lockwise {

void AdsUtils::Init() {
  if (m_IsInit) return;
  // Only simplified Chinese has texts of its own.
  if (Tamber::SystemLanguageCode() == "zh-cn") {
    m_NoPermission = "没有权限，无法获得广告!";
    m_NoReady = "视频广告未填充!";
    m_CloseBtn = "关闭";
  } else {
    m_NoPermission = "No Permission!";
    m_NoReady = "No RewardedVideo!";
    m_CloseBtn = "close";
  }
  // The game's text table, once installed, has them in every language.
  const auto translated = [](const char* key, std::string& text) {
    std::string found = TBPluginSDK::SdkText(key);
    if (found != key) text = std::move(found);
  };
  translated("ad.noPermission", m_NoPermission);
  translated("ad.noVideo", m_NoReady);
  translated("ad.close", m_CloseBtn);
  m_IsInit = true;
}

void AdsUtils::ShowRewardedVideo(Tamber::TBEventHandler handler) {
  Init();
  const char* message = nullptr;
  // Without an installed adapter this check already fails, so the player sees the permission text,
  // not the one about a missing video.
  if (!LWADSManager::AdsIsPermission(LWADSManager::RewardedvideoAdsID))
    message = m_NoPermission.c_str();
  else if (!LWADSManager::AdsIsReady(LWADSManager::RewardedvideoAdsID))
    message = m_NoReady.c_str();
  if (message) {
    Tamber::TBDialogManager::SP()->ShowDialogClose("", message, m_CloseBtn, nullptr);
    return;
  }
  // Stored and subscribed before the show request, because AdsDebug raises the result inside that
  // request.
  m_Handler = std::move(handler);
  // A second subscription by the same owner keeps the one there is.
  Tamber::TBEventManager::SP()->AddEvent(
      LWADSManager::RewardedVideoOver_ADS,
      [this](const std::string& tag, const Tamber::TBEventArgs& args) { onRewardedVideoOverADS(tag, args); },
      this);
  LWADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOverADS(const std::string& tag, const Tamber::TBEventArgs& args) {
  Tamber::TBEventManager::SP()->RemoveEvent(LWADSManager::RewardedVideoOver_ADS, this);
  if (!m_Handler) return;
  // Cleared before the call, so the handler may ask for the next video.
  Tamber::TBEventHandler handler = std::move(m_Handler);
  // Moving alone need not leave the member empty, and IsWaiting reads it.
  m_Handler = nullptr;
  // A result without arguments counts as not watched.
  handler(tag, Tamber::TBEventArgs{args.empty() ? std::any(false) : args[0]});
}

void AdsUtils::Reset() {
  m_IsInit = false;
  m_Handler = nullptr;
  if (auto* events = Tamber::TBEventManager::SP())
    events->RemoveEvent(LWADSManager::RewardedVideoOver_ADS, this);
}

}  // namespace lockwise
