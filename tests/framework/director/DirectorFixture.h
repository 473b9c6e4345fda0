/*
 * Runs the director's start-up against a throwaway resource folder and records the order of its
 * steps. SetUp swaps the global hooks for logging ones, writes the configuration and scenes, and
 * builds the engine, but does not start it, so a test can still change files or hooks before it
 * calls Start. Start-up steps go to one log and frame ticks to another. Hooks, launch class and
 * resource root are process-wide, so TearDown has to put back or remove what SetUp installed.
 */
#pragma once
// A director test bed: a resource root of its own (engine configuration and
// two scenes, one with a main camera and one without), hooks that log the
// start-up steps they stand for, a launch class that logs its StartUp, and a
// headless engine.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBDirectorHooks.h"
#include "framework/director/TBLaunchRegistry.h"
#include "framework/events/TBEventManager.h"
#include "framework/schedule/TBSchedule.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "widgets/TamberTypes.h"

namespace Tamber::testing {

// Stands in for the components other subsystems add.
struct StandInComponent : engine::Component {};

class DirectorTest : public testsupport::EngineTest {
 protected:
  // The launch class is created through the registry and has no link to the fixture, so it reaches
  // the current test's log through this pointer. It is valid between SetUp and TearDown.
  static inline std::vector<std::string>* s_log = nullptr;

  struct LoggingLaunch : TBLaunchApp {
    void StartUp() override {
      s_log->push_back("launch");
      if (TBDirector* d = TBDirector::SP()) canvasBeforeLaunch = d->TBUICanvas() != nullptr;
    }
    // Tells a test whether the UI canvas already existed when the launch class ran.
    static inline bool canvasBeforeLaunch = false;
  };

  void SetUp() override {
    EngineTest::SetUp();
    RegisterTamberTypes();
    engine::RegisterDataAssetLoaders();
    s_log = &log;
    // The copy must be taken before the logging hooks overwrite the global ones.
    savedHooks = TBDirectorHooks::Get();
    InstallLoggingHooks();
    TBLaunchRegistry::Register<LoggingLaunch>("lockwise", "TestLaunch");
    root = std::filesystem::temp_directory_path() /
           ("tbdirector_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears leftovers of an interrupted run. The folders are then made first, because opening a
    // file for writing does not create them.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Scenes");
    WriteConfig(R"("m_AssemblyName": "lockwise", "m_LaunchClassName": "TestLaunch")");
    Write("Scenes/CamScene.scene.json", R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [1, 2, -3],
        "components": [ { "type": "Camera", "orthographicSize": 1.5, "farClipPlane": 50 } ] },
      { "name": "Thing" } ] })");
    Write("Scenes/NoCam.scene.json", R"({ "objects": [ { "name": "Thing" } ] })");
    engine::Resources::SetRoot(root);
    // Start-up hooks left from elsewhere in the process must not run here; Start adds the
    // director's own.
    engine::Engine::ClearStartupHooks();
    eng = testsupport::MakeHeadlessEngine(200, 500);
  }

  void TearDown() override {
    TBDirector::Shutdown();
    engine::Engine::ClearStartupHooks();
    TBLaunchRegistry::Unregister("lockwise", "TestLaunch");
    // The logging hooks capture this fixture, so they must be gone before it is destroyed, but not
    // before the director has shut down.
    TBDirectorHooks::Get() = savedHooks;
    s_log = nullptr;
    EngineTest::TearDown();
    std::filesystem::remove_all(root);
  }

  void InstallLoggingHooks() {
    TBDirectorHooks& h = TBDirectorHooks::Get();
    // Empties every hook first, so those not assigned below stay unset.
    h = {};
    h.addInputModule = [this](engine::GameObject& driver) -> engine::Component* {
      // The text depends on whether the director is already reachable, so the log shows the order
      // as well as the call.
      log.push_back(TBDirector::SP() ? "input after SP" : "input");
      return driver.AddComponent<StandInComponent>();
    };
    h.addRaycaster = [this](engine::GameObject& camera) { log.push_back("raycaster:" + camera.name()); };
    h.createAudioManager = [this](engine::GameObject& root) {
      // Audio counts as on time only if the event manager and scheduler both exist and the object
      // passed in is the director's. Here root is the hook's argument, not the resource folder.
      const bool services = TBEventManager::SP() && TBSchedule::SP();
      log.push_back(services && root.name() == "TBDirectorGo" ? "audio" : "audio too early");
    };
    h.updateAudio = [this] { tickLog.push_back("audio"); };
    h.createUICanvas = [this]() -> engine::Result<engine::Component*> {
      log.push_back("canvas");
      engine::GameObject* go = engine::GameObject::Create("TBUICanvas");
      // Keeps the canvas alive when a scene is loaded after it.
      engine::World::Get().DontDestroyOnLoad(go);
      return static_cast<engine::Component*>(go->AddComponent<StandInComponent>());
    };
    h.setCanvasCamera = [this](engine::Component&, engine::Camera&) { log.push_back("canvas camera"); };
  }

  // The temporary stream closes at the end of the statement, so the file is complete on return. An
  // existing file is replaced.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  // The extra text is spliced in as JSON members, without a comma before or after it.
  void WriteConfig(const std::string& extra) {
    Write("TBEngineConfig.json", "{ \"m_ReferenceResolution\": [640, 1136], " + extra + " }");
  }

  engine::Status Start(const std::string& scene = "CamScene") {
    // Must come before the engine starts, since that is when start-up hooks run.
    TBDirector::RegisterStartupHook();
    return eng->Start(scene);
  }
  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  std::filesystem::path root;
  std::unique_ptr<engine::Engine> eng;
  std::vector<std::string> log;      // start-up and scene steps
  std::vector<std::string> tickLog;  // steps of the frame tick
  TBDirectorHooks savedHooks;
};

}  // namespace Tamber::testing
