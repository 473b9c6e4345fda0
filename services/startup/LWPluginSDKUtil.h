#pragma once
// Starts the platform services once, from the launch sequence: the plugin
// SDK of the platform, then the other SDKs and analytics from their
// enciphered configurations, and 0.1 s of game time later the adverts.
// A configuration that is missing (or cannot be deciphered) leaves its
// service off; without adverts the ads facade keeps answering "none".
//
//   LWPluginSDKUtil::Init(LWServiceSettings::Get()->m_LaunchKey);

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace TBPluginSDK {
class TBSystem;
}

namespace lockwise {

class LWPluginSDKUtil {
 public:
  static constexpr const char* OtherSDKCfg = "TBOtherSDKCfg";
  static constexpr const char* AnalyticsCfg = "TBAnalyticsCfg";
  static constexpr const char* ADSCfg = "TBADSCfg";
  static constexpr float kAdsDelaySeconds = 0.1f;

  // With the platform's own TBSystem.
  static void Init(const std::string& key);
  // With a given system (tests, tools).
  static void Init(const std::string& key, std::unique_ptr<TBPluginSDK::TBSystem> system);

  // The deciphered text of a configuration resource; nullopt when it is
  // missing or does not decipher with the key (logged without its content).
  static std::optional<std::string> ReadConfig(const char* resource);

 private:
  static void _initOtherSDKCfg();
  static void _initAnalytics();
  static engine::Routine delayInitADS();

  static inline std::vector<uint8_t> m_Key;
};

}  // namespace lockwise
