/*
 * Checks the director's start-up: the order of its steps, the driver object it leaves behind, and
 * how each kind of failure ends it. The steps append to the fixture's log, so an expected log
 * shows both the order and how far a failed start got. Outcomes come back as a Status, and the
 * first one is kept until Shutdown, which is why tests that start more than once shut down in
 * between.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/director/DirectorFixture.h"
#include "framework/director/TBDirectorGo.h"
#include "framework/director/TBEngineConfig.h"

namespace Tamber::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(DirectorTest, StartUpRunsItsStepsInOrderBeforeTheFirstScene) {
  engine::Status s = Start();
  ASSERT_TRUE(s.ok()) << s.message();
  // Input module in the constructor (before SP), then audio after the two
  // services, the canvas, the launch class; then the first scene's camera.
  EXPECT_EQ(log, (Log{"input", "audio", "canvas", "launch", "raycaster:Main Camera", "canvas camera"}));
  EXPECT_TRUE(LoggingLaunch::canvasBeforeLaunch);
  TBDirector* d = TBDirector::SP();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(TBEventManager::SP(), nullptr);
  EXPECT_NE(TBSchedule::SP(), nullptr);
  EXPECT_EQ(d->EngineConfig()->m_LaunchClassName, "TestLaunch");
  // 200x500 is narrower than 640x1136: the UI matches width.
  EXPECT_EQ(d->MatchWidthOrHeight(), 0);
  EXPECT_FLOAT_EQ(d->UIScale(), 640.0f / 200);
  // Worked through for 200x500: 1136 * 200 / 500 = 454.4 is below 640, so width matches, the scale
  // is 640 / 200 = 3.2 and the camera size is 500 / 200 * 640 / 200 = 8.
  EXPECT_FLOAT_EQ(d->CameraSize(), 8.0f);
}

TEST_F(DirectorTest, DriverObjectIsHiddenPersistentAndDrivesTheFramework) {
  ASSERT_TRUE(Start().ok());
  TBDirectorGo* root = TBDirector::SP()->Root();
  ASSERT_NE(root, nullptr);
  engine::GameObject* go = root->gameObject();
  EXPECT_EQ(go->name(), "TBDirectorGo");
  EXPECT_EQ(go->hideFlags(), engine::HideFlags::HideInHierarchy);
  // Living in the persistent scene is what keeps the object alive when the active scene is
  // replaced.
  EXPECT_EQ(go->scene(), engine::World::Get().persistentScene());
  EXPECT_EQ(root->m_Director, TBDirector::SP());
  // The input module is a component on the driver object itself, so it shares that object's
  // lifetime.
  EXPECT_EQ(TBDirector::SP()->TBInputModule(), go->GetComponent<StandInComponent>());
  ASSERT_TRUE(eng->Start("NoCam").ok());  // survives a scene load
  EXPECT_EQ(TBDirector::SP()->Root(), root);
}

TEST_F(DirectorTest, MissingConfigurationStopsBeforeTheServices) {
  std::filesystem::remove(root / "TBEngineConfig.json");
  engine::Status s = Start();
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message(), "Resources文件夹下没有引擎配置文件!");
  // The input module is created in the constructor, before the configuration is read, so it is
  // logged even though the start fails.
  EXPECT_EQ(log, (Log{"input"}));
  EXPECT_EQ(TBEventManager::SP(), nullptr);
  EXPECT_EQ(TBSchedule::SP(), nullptr);
  Frames(1);  // the driver object's tick has nothing to run
}

TEST_F(DirectorTest, UnreadableConfigurationCountsAsMissingAndSaysWhy) {
  Write("TBEngineConfig.json", R"({ "m_CameraFar": "far" })");
  engine::Status s = Start();
  ASSERT_FALSE(s.ok());
  // rfind with position 0 can match only at the start, so this is a prefix test; the detail
  // follows the fixed text.
  EXPECT_EQ(s.message().rfind("Resources文件夹下没有引擎配置文件!", 0), 0u) << s.message();
  EXPECT_NE(s.message().find("m_CameraFar"), std::string::npos) << s.message();
}

TEST_F(DirectorTest, UnknownLaunchClassFailsAfterTheCanvas) {
  // The launch class is looked up by assembly and class name together: one case misses on the
  // class, one on the assembly, and one leaves the class name out.
  for (const char* config : {R"("m_AssemblyName": "lockwise", "m_LaunchClassName": "Nope")",
                             R"("m_AssemblyName": "elsewhere", "m_LaunchClassName": "TestLaunch")",
                             R"("m_AssemblyName": "lockwise")"}) {
    TBDirector::Shutdown();
    engine::StateReset::ResetAll();
    log.clear();
    WriteConfig(config);
    engine::Status s = TBDirector::Initialize();
    ASSERT_FALSE(s.ok()) << config;
    EXPECT_EQ(s.message(), "你没有设置游戏启动类!");
    EXPECT_EQ(log, (Log{"input", "audio", "canvas"})) << config;
    // A failed launch does not undo earlier steps; the services remain until Shutdown.
    EXPECT_NE(TBEventManager::SP(), nullptr);
  }
}

TEST_F(DirectorTest, InitializeRunsOnceAndKeepsItsOutcome) {
  ASSERT_TRUE(TBDirector::Initialize().ok());
  TBDirector* first = TBDirector::SP();
  ASSERT_TRUE(TBDirector::Initialize().ok());
  EXPECT_EQ(TBDirector::SP(), first);
  EXPECT_EQ(std::count(log.begin(), log.end(), "launch"), 1);

  TBDirector::Shutdown();
  std::filesystem::remove(root / "TBEngineConfig.json");
  // Otherwise the deleted configuration could still be served from the resource cache.
  engine::Resources::ClearCache();
  EXPECT_FALSE(TBDirector::Initialize().ok());
  EXPECT_FALSE(TBDirector::Initialize().ok());  // a failure is not reported as success later
}

TEST_F(DirectorTest, LaunchErrorsFailTheStartUpWithTheirMessage) {
  struct Throwing : TBLaunchApp {
    // An exception from the launch class does not leave the start-up; its text becomes the status
    // message.
    void StartUp() override { throw std::runtime_error("table missing"); }
  };
  // Registered under the assembly and class name that the configuration asks for, so the start-up
  // picks this class.
  TBLaunchRegistry::Register<Throwing>("lockwise", "TestLaunch");
  engine::Status s = Start();
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message(), "table missing");
}

}  // namespace
}  // namespace Tamber::testing
