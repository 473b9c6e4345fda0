#include <gtest/gtest.h>

#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"

namespace {

class SceneLoadFailureTest : public testsupport::EngineTest {};

// A load asked for during play that cannot happen (no such scene) is an
// error in the log; the scene that runs stays and frames go on.
TEST_F(SceneLoadFailureTest, AMissingSceneLeavesTheCurrentSceneRunning) {
  auto eng = testsupport::MakeHeadlessEngine(64, 64);
  ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
  ASSERT_TRUE(eng->Start("Demo").ok());
  testsupport::LogLines log(engine::log::Level::Error);
  engine::SceneManager::LoadScene("NoSuchLevel");
  EXPECT_TRUE(eng->Frame().ok());
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Demo");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log.front().find("Scenes/NoSuchLevel"), std::string::npos) << log.front();
  EXPECT_TRUE(eng->Frame().ok());
  EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
}

}  // namespace
