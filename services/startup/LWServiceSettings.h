#pragma once
// Settings of the platform services, read from the data asset
// "LWServiceSettings" (Resources/LWServiceSettings.json): the launch key that
// deciphers the SDK configurations, and how the desktop build stands in for
// the phone's SDK. A missing asset gives the defaults below (and no key).

#include <memory>
#include <string>

#include "engine/resources/Asset.h"

namespace lockwise {

class LWServiceSettings final : public engine::Asset {
 public:
  static constexpr const char* kResourcePath = "LWServiceSettings";

  // The key of the three SDK configuration texts. Secret: never logged.
  std::string m_LaunchKey;
  // Desktop: the distribution channel the game believes it was published in.
  std::string m_DesktopChannelName = "googleplay";
  // Desktop simulated adverts: seconds a load takes, share of loads that fail
  // (0..1), seconds a video plays.
  float m_DesktopAdsLoadSeconds = 1.5f;
  float m_DesktopAdsFailRate = 0.2f;
  float m_DesktopAdsVideoSeconds = 5;
  // Desktop analytics: JSON lines appended to this file in the data folder.
  std::string m_DesktopAnalyticsFile = "analytics.jsonl";

  // The loaded asset, or the defaults when there is none.
  static std::shared_ptr<const LWServiceSettings> Get();
  // Desktop simulated adverts that never load, for runs that must end the
  // same every time (replays, the solver): a loaded advert shows, and pauses
  // the game, at a moment the wall clock decides. Call before the start.
  static void WithoutDesktopAdverts();
};

}  // namespace lockwise
