#pragma once
// The platform's plugin SDK behind one interface: Android talks to the Java
// SDK, the desktop build simulates it. Created once at start-up and handed to
// TBPluginSDKMgr::Init, which owns it.

#include <string>

namespace TBPluginSDK {

class TBADSPlugin;
class TBAnalysisPlugin;

class TBSystem {
 public:
  virtual ~TBSystem() = default;

  // The config texts belong to the SDK and are passed on unread. They may
  // hold secrets: never log them.
  virtual void InitADS(const std::string& adsCfg, float scaleFactor) = 0;
  virtual void InitAnalysis(const std::string& analysisCfg) = 0;
  virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
  virtual void InitTBPluginListener() = 0;
  virtual void SetAppPauseOnBackground(bool /*pause*/) {}
  virtual void ExiteGame() {}
  virtual std::string ChannelName() = 0;
  // Null until the matching Init has run.
  virtual TBPluginSDK::TBADSPlugin* TBADSPlugin() = 0;
  virtual TBPluginSDK::TBAnalysisPlugin* TBAnalysisPlugin() = 0;
};

}  // namespace TBPluginSDK
