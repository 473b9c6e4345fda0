#pragma once
// The rewarded-video flow of the hint panels. The caller's handler is called
// with ("RewardedVideoOverADS", {bool}) once the video ends: true when it was
// watched to the end. When no video may or can be shown, the player sees a
// dialog with one close button instead and the handler is never called. At
// most one handler waits; a second request replaces the first.
//
//   AdsUtils::SP()->ShowRewardedVideo([](auto&, const TBEventArgs& a) {
//     if (std::any_cast<bool>(a[0])) GrantTip();
//   });

#include <string>

#include "framework/events/TBEventEntry.h"
#include "framework/utils/TBSingleton.h"

namespace lockwise {

class AdsUtils : public Tamber::TBSingleton<AdsUtils> {
 public:
  void ShowRewardedVideo(Tamber::TBEventHandler handler);

  const std::string& NoPermissionText() const { return m_NoPermission; }
  const std::string& NoReadyText() const { return m_NoReady; }
  const std::string& CloseText() const { return m_CloseBtn; }
  bool IsWaiting() const { return static_cast<bool>(m_Handler); }

  // Forgets the texts and the waiting handler (a fresh run in the same process).
  void Reset();

 private:
  friend class Tamber::TBSingleton<AdsUtils>;
  AdsUtils() = default;

  void Init();
  void onRewardedVideoOverADS(const std::string& tag, const Tamber::TBEventArgs& args);

  bool m_IsInit = false;
  std::string m_NoPermission;
  std::string m_NoReady;
  std::string m_CloseBtn;
  Tamber::TBEventHandler m_Handler;
};

}  // namespace lockwise
