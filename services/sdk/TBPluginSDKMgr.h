#pragma once
// The game's one way into the platform's plugin SDK. Init takes the platform's
// TBSystem; the other operations forward to it. Before Init they do nothing
// and answer empty.
//
//   TBPluginSDKMgr::Init(CreatePlatformSystem());
//   TBPluginSDKMgr::InitAnalysis(cfgText);
//   std::string channel = TBPluginSDKMgr::ChannelName();
//
// Main thread, except ADSListener and TBPluginListener, which the SDK reads
// from its own threads.

#include <cstdint>
#include <memory>
#include <string>

namespace TBPluginSDK {

class ITBADSListener;
class TBADSPlugin;
class TBAnalysisPlugin;
class TBPluginListener;
class TBSystem;

class TBPluginSDKMgr {
 public:
  // Throws std::invalid_argument("System is Null") for a null system.
  // Replaces an earlier system (a fresh run in the same process) and creates
  // a new generic listener, which the system then hands to the SDK.
  static void Init(std::unique_ptr<TBSystem> system);

  static void InitADS(const std::string& adsCfg, float scaleFactor);
  static void InitAnalysis(const std::string& analysisCfg);
  static void InitOtherSDK(const std::string& otherSDKCfg);
  static void ExiteGame();
  static void SetAppPauseOnBackground(bool pause);
  static std::string ChannelName();
  static TBPluginSDK::TBADSPlugin* TBADSPlugin();
  static TBPluginSDK::TBAnalysisPlugin* TBAnalysisPlugin();

  // The receiver of advert callbacks, looked up at each callback.
  static ITBADSListener* ADSListener();
  static void SetADSListener(ITBADSListener* listener);

  static std::shared_ptr<TBPluginSDK::TBPluginListener> TBPluginListener();

  // The system given to Init, or null.
  static TBSystem* System();
  // Changes whenever the system's plugins may have been replaced (Init,
  // InitADS, Reset), so holders of a plugin pointer can tell it is stale.
  static uint64_t PluginGeneration();

  // Drops the system and both listeners (a fresh run in the same process).
  static void Reset();
};

}  // namespace TBPluginSDK
