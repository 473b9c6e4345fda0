#pragma once
// Test bed of the platform services: a started director (without input,
// audio or UI canvas) over a resource root of the test's own, a headless
// engine and a recording dialog backend; the engine fixture puts every
// services singleton back to its state at process start around each test.

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/loop/Engine.h"
#include "engine/resources/Resources.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBDirectorHooks.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/events/TBEventManager.h"
#include "framework/loom/Loom.h"
#include "framework/schedule/TBSchedule.h"
#include "services/ServiceTypes.h"
#include "services/ads/TBAdsManager.h"
#include "services/analytics/LWAnalysis.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"
#include "services/gameads/AdsUtils.h"
#include "services/gameads/LWADSManager.h"
#include "services/sdk/TBPluginSDKMgr.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"
#include "widgets/TamberTypes.h"
#include "widgets/dialog/DialogTypes.h"
#include "widgets/dialog/ITBDialogBackend.h"
#include "widgets/dialog/TBDialogManager.h"

namespace servicestest {

// Records the dialogs asked for; ids 1, 2, 3, ...
class RecordingDialogs final : public Tamber::ITBDialogBackend {
 public:
  struct Shown {
    std::string kind, title, msg, ok, close;
  };
  int ShowDialog(const std::string& t, const std::string& m) override {
    return add({"dialog", t, m, "", ""});
  }
  int ShowDialogOK(const std::string& t, const std::string& m, const std::string& ok,
                   const std::string& c) override {
    return add({"ok", t, m, ok, c});
  }
  int ShowDialogClose(const std::string& t, const std::string& m, const std::string& c) override {
    return add({"close", t, m, "", c});
  }
  void DissmissDialog(int id) override { dismissed.push_back(id); }

  std::vector<Shown> shown;
  std::vector<int> dismissed;

 private:
  int add(Shown s) {
    shown.push_back(std::move(s));
    return static_cast<int>(shown.size());
  }
};

class ServicesTest : public testsupport::EngineTest {
 protected:
  struct NoLaunch : Tamber::TBLaunchApp {
    void StartUp() override {}
  };

  void SetUp() override {
    EngineTest::SetUp();
    Tamber::RegisterTamberTypes();
    Tamber::RegisterDialogTypes();
    lockwise::RegisterServiceTypes();
    engine::RegisterDataAssetLoaders();
    savedHooks = Tamber::TBDirectorHooks::Get();
    Tamber::TBDirectorHooks::Get() = {};
    Tamber::TBLaunchRegistry::Register<NoLaunch>("lockwise", "ServicesTestLaunch");
    root = std::filesystem::temp_directory_path() /
           ("lwservices_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Scenes");
    Write("TBEngineConfig.json",
          R"({ "m_ReferenceResolution": [640, 1136], "m_AssemblyName": "lockwise",
               "m_LaunchClassName": "ServicesTestLaunch" })");
    Write("Scenes/Empty.scene.json", R"({ "objects": [ { "name": "Thing" } ] })");
    engine::Resources::SetRoot(root);
    logLines.clear();
    auto backend = std::make_unique<RecordingDialogs>();
    dialogs = backend.get();
    Tamber::TBDialogManager::SetBackend(std::move(backend));
    engine::Engine::ClearStartupHooks();
    eng = testsupport::MakeHeadlessEngine(160, 284);
    Tamber::TBDirector::RegisterStartupHook();
    engine::Status started = eng->Start("Empty");
    ASSERT_TRUE(started.ok()) << started.message();
  }

  void TearDown() override {
    Tamber::TBDialogManager::SetBackend(nullptr);
    Tamber::TBDirector::Shutdown();
    engine::Engine::ClearStartupHooks();
    Tamber::TBLaunchRegistry::Unregister("lockwise", "ServicesTestLaunch");
    Tamber::TBDirectorHooks::Get() = savedHooks;
    eng.reset();
    EngineTest::TearDown();
    std::filesystem::remove_all(root);
  }

  // Goes on from the state of process start, as the next test would.
  void Restart() {
    TearDown();
    SetUp();
  }

  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  void Frames(int n) { testsupport::RunFrames(*eng, n); }
  // Runs frames until `done` holds (at most `limit` frames); true when it did.
  template <class P>
  bool FramesUntil(P done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  // Advances game time by `s` seconds in frames of half a second (the
  // scheduler counts scaled time), then goes back to normal time.
  void Seconds(float s) {
    engine::Time::SetTimeScale(30);
    Frames(static_cast<int>(s * 2 + 0.5f));
    engine::Time::SetTimeScale(1);
  }

  bool Logged(const std::string& line) const { return logLines.Has(engine::log::Level::Error, line); }

  std::filesystem::path root;
  std::unique_ptr<engine::Engine> eng;
  RecordingDialogs* dialogs = nullptr;
  testsupport::LogLines logLines;
  Tamber::TBDirectorHooks savedHooks;
};

}  // namespace servicestest
