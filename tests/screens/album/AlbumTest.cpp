/*
 * Starts and stops a headless game for the album tests and gives them their taps and lookups.
 * Start lays a resource overlay, with a table of its own if asked, before the engine launches into
 * the stage scene. Open then switches to an album and stores its camera, which ScreenCentre and
 * TapUI use to turn UI objects into screen points. Stop takes everything down again.
 */
#include "screens/album/AlbumTest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/VelAchScene.h"
#include "services/gameads/LWADSManager.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"

namespace albumtest {

void AlbumTest::Start(const std::vector<TableRow>& table) {
  EngineTest::SetUp();
  folder.emplace();
  overlay.emplace(LOCKWISE_RESOURCE_DIR, LOCKWISE_TEST_DATA_DIR "/result");
  // An empty table means that the overlay's own achievement table stays in use.
  if (!table.empty()) {
    nlohmann::json rows = nlohmann::json::array();
    for (const TableRow& r : table) rows.push_back({{"ID", r.id}, {"Path", r.path}, {"Level", r.level}});
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the game starts.
    std::ofstream(overlay->root() / "Configs" / "AchievementCfg.json") << rows.dump();
  }
  ASSERT_TRUE(testsupport::PrepareGame());
  eng = testsupport::MakeGameEngine(320, 568);
  const engine::Status started = eng->Start("StageScene");
  ASSERT_TRUE(started.ok()) << started.message();
  // Past the launch's deferred start-up steps.
  Frames(12);
}

void AlbumTest::Stop() {
  // The advert adapter is set through a static call, so one installed by a test would otherwise
  // outlive its game. The game is stopped next, while its resource and save folders still exist.
  lockwise::LWADSManager::Init(nullptr);
  testsupport::StopGame(eng);
  overlay.reset();
  folder.reset();
  EngineTest::TearDown();
}

void AlbumTest::Earn(std::initializer_list<int> ids) {
  for (int id : ids) lockwise::LWUserDataManager::SP()->SetAchievement(id);
}

void AlbumTest::Open(const std::string& scene) {
  Tamber::TBDirector::SP()->LoadScene(scene);
  Frames(2);
  ASSERT_EQ(ActiveScene(), scene);
  // Fetched anew after each scene change, since the former scene's camera must not be used to
  // place taps.
  camera = Tamber::TBDirector::SP()->MainCamera();
  ASSERT_NE(camera, nullptr);
}

std::string AlbumTest::ActiveScene() const {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : "";
}

void AlbumTest::Frames(int n) { testsupport::RunFrames(*eng, n); }

// A null object or one without a RectTransform fails the test but does not end it; the result is
// then a default point.
engine::Vec2 AlbumTest::ScreenCentre(const engine::GameObject* go) const {
  const auto* rect = go ? dynamic_cast<const engine::RectTransform*>(go->transform()) : nullptr;
  EXPECT_NE(rect, nullptr) << "no UI object";
  return rect ? engine::RectTransformUtility::ScreenBounds(*rect, camera).center() : engine::Vec2{};
}

// The tap goes to a place on the screen, not to the object, so whatever lies on top there receives
// it.
void AlbumTest::TapUI(const engine::GameObject* go) { TapScreen(ScreenCentre(go)); }

void AlbumTest::TapScreen(engine::Vec2 at) {
  const engine::Status s = testsupport::TapScreen(*eng, at);
  ASSERT_TRUE(s.ok()) << s.message();
}

// Null while the open scene has no such object.
lockwise::VelAchScene* AlbumTest::album() const {
  return engine::World::Get().FindObjectOfType<lockwise::VelAchScene>();
}

engine::GameObject* AlbumTest::Named(const std::string& name) const {
  engine::GameObject* go = engine::World::Get().Find(name);
  EXPECT_NE(go, nullptr) << name;
  return go;
}

// A hidden parent makes the object count as not shown, and so does null.
bool AlbumTest::Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// Checks on the way that the two looks exclude each other and that the item's own earned state
// agrees with the picture.
bool AlbumTest::ShowsEarned(const lockwise::AchievementItem& item) {
  const bool pic = Shown(item.m_Pic.Get());
  const bool none = Shown(item.m_None.Get());
  EXPECT_NE(pic, none) << "a slot shows exactly one of its looks";
  EXPECT_EQ(item.earned(), pic) << "only a shown picture takes taps";
  return pic;
}

}  // namespace albumtest
