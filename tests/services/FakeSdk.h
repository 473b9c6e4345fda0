#pragma once
// A plugin SDK system that records what the game asks of it, for tests that
// do not need the Java side. Answers are set per advert id; callbacks are
// fired by the test, from any thread, through the listener the SDK manager
// holds (as the real SDK does).

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/sdk/ITBADSListener.h"
#include "services/sdk/TBADSPlugin.h"
#include "services/sdk/TBAnalysisPlugin.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "services/sdk/TBSystem.h"

namespace servicestest {

class CallLog {
 public:
  void Add(std::string line) {
    std::lock_guard lock(m_lock);
    m_lines.push_back(std::move(line));
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(m_lock);
    return m_lines;
  }
  // Lines that start with `prefix`.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : Lines())
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : Lines()) n += l == line;
    return n;
  }
  void Clear() {
    std::lock_guard lock(m_lock);
    m_lines.clear();
  }

 private:
  mutable std::mutex m_lock;
  std::vector<std::string> m_lines;
};

class FakeAdsPlugin final : public TBPluginSDK::TBADSPlugin {
 public:
  explicit FakeAdsPlugin(CallLog& log) : m_log(log) {}
  void Create(const std::string& n) override { m_log.Add("Create " + n); }
  void LoadAds(const std::string& n) override { m_log.Add("LoadAds " + n); }
  void ShowAds(const std::string& n) override { m_log.Add("ShowAds " + n); }
  void HideAds(const std::string& n) override { m_log.Add("HideAds " + n); }
  bool AdsIsReady(const std::string& n) override { return answer(ready, n, false); }
  void ForceUpdatePosition(const std::string& n, int x, int y) override {
    m_log.Add("ForceUpdatePosition " + n + " " + std::to_string(x) + " " + std::to_string(y));
  }
  void Destory(const std::string& n) override { m_log.Add("Destory " + n); }
  bool IsPermission(const std::string& n) override { return answer(permission, n, true); }

  std::map<std::string, bool> ready;
  std::map<std::string, bool> permission;

 private:
  static bool answer(const std::map<std::string, bool>& m, const std::string& n, bool fallback) {
    auto it = m.find(n);
    return it == m.end() ? fallback : it->second;
  }
  CallLog& m_log;
};

class FakeAnalysisPlugin final : public TBPluginSDK::TBAnalysisPlugin {
 public:
  explicit FakeAnalysisPlugin(CallLog& log) : m_log(log) {}
  void CustomEvent(const std::string& id, const TBPluginSDK::TBAnalysisParams* p) override {
    m_log.Add("CustomEvent " + id + (p ? " map" + std::to_string(p->size()) : " null"));
  }

 private:
  CallLog& m_log;
};

// Owned by the SDK manager once handed to Init; the test keeps a pointer.
class FakeSystem final : public TBPluginSDK::TBSystem {
 public:
  void InitADS(const std::string& cfg, float scale) override {
    log.Add("InitADS " + cfg + " " + std::to_string(scale));
    ads = std::make_unique<FakeAdsPlugin>(log);
  }
  void InitAnalysis(const std::string& cfg) override {
    log.Add("InitAnalysis " + cfg);
    analysis = std::make_unique<FakeAnalysisPlugin>(log);
  }
  void InitOtherSDK(const std::string& cfg) override { log.Add("InitOtherSDK " + cfg); }
  void InitTBPluginListener() override { log.Add("InitTBPluginListener"); }
  void SetAppPauseOnBackground(bool pause) override {
    log.Add(std::string("SetAppPauseOnBackground ") + (pause ? "true" : "false"));
  }
  void ExiteGame() override { log.Add("ExiteGame"); }
  std::string ChannelName() override { return channel; }
  TBPluginSDK::TBADSPlugin* TBADSPlugin() override { return ads.get(); }
  TBPluginSDK::TBAnalysisPlugin* TBAnalysisPlugin() override { return analysis.get(); }

  CallLog log;
  std::string channel = "googleplay";
  std::unique_ptr<FakeAdsPlugin> ads;
  std::unique_ptr<FakeAnalysisPlugin> analysis;
};

// Installs a new FakeSystem in the SDK manager and returns it.
inline FakeSystem* InstallFakeSystem() {
  auto system = std::make_unique<FakeSystem>();
  FakeSystem* raw = system.get();
  TBPluginSDK::TBPluginSDKMgr::Init(std::move(system));
  return raw;
}

}  // namespace servicestest
