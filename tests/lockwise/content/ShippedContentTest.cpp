// Every scene and prefab shipped in Resources/ builds, and says nothing while
// doing so: no warning from the resource store, the state machines or the
// framework's diagnostics.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmLog.h"
#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "framework/tables/DiagnosticLog.h"
#include "lockwise/GameTypes.h"
#include "support/EngineTest.h"

namespace lockwise {
namespace {

namespace fs = std::filesystem;

// Resource paths of the files under Resources/ ending in `suffix`.
std::vector<std::string> ShippedPaths(std::string_view suffix) {
  const fs::path root = LOCKWISE_RESOURCE_DIR;
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && rel.size() > suffix.size() && rel.ends_with(suffix))
      paths.push_back(rel.substr(0, rel.size() - suffix.size()));
  }
  return paths;
}

class ShippedContentTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
    engine::Resources::SetLogSink([this](const std::string& line) { logged.push_back(line); });
    engine::FsmLog::SetSink([this](engine::FsmLogLevel level, const std::string& line) {
      if (level != engine::FsmLogLevel::Info) logged.push_back(line);
    });
    m_previousDiagnostics = Tamber::SetDiagnosticSink([this](const std::string& l) { logged.push_back(l); });
    ASSERT_TRUE(engine::SortingLayers::LoadFromResources().ok());
    ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
  }
  void TearDown() override {
    Tamber::SetDiagnosticSink(std::move(m_previousDiagnostics));
    engine::FsmLog::SetSink(nullptr);
    engine::Resources::SetLogSink(nullptr);
    engine::SortingLayers::Set({"Default"});
    EngineTest::TearDown();
  }

  std::vector<std::string> logged;

 private:
  Tamber::DiagnosticSink m_previousDiagnostics;
};

TEST_F(ShippedContentTest, EverySceneAndPrefabBuildsWithoutAWarning) {
  const std::vector<std::string> scenes = ShippedPaths(engine::SceneAsset::kExtension);
  const std::vector<std::string> prefabs = ShippedPaths(".prefab.json");
  EXPECT_GE(scenes.size(), 6u);
  EXPECT_GE(prefabs.size(), 1u);
  for (const std::string& path : scenes) {
    SCOPED_TRACE(path);
    auto asset = engine::Resources::TryLoad<engine::SceneAsset>(path);
    ASSERT_TRUE(asset.ok()) << asset.message();
    auto roots = engine::ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
    EXPECT_TRUE(roots.ok()) << roots.message();
  }
  for (const std::string& path : prefabs) {
    SCOPED_TRACE(path);
    auto tpl = engine::Prefabs::Template(path);
    EXPECT_TRUE(tpl.ok()) << tpl.message();
  }
  EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
}  // namespace lockwise
