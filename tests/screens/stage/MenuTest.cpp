/*
 * Drives the running game from a test by injecting touches and stepping frames, then reads back
 * what became of it. SetUp prepares the content and the engine, StartOn launches a scene and puts
 * the recording level command in place, and Enter, Tap and the other helpers need that launch
 * first. Touch positions come from where an object stands under the main camera at that moment.
 * Book and BookmarkOf search the active scene, so pointers they gave must be fetched again after a
 * scene load.
 */
#include "screens/stage/MenuTest.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/stage/Bookmark.h"
#include "screens/stage/CardStageScene.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"

namespace menutest {

// The id is noted before the load, so a level whose scene does not exist still counts as started.
// With no current level the entry is "(none)".
void RecordStarts::CreateLevel() {
  const lockwise::LevelVo* level = lockwise::LevelManager::SP()->CurLevelVo();
  m_starts.push_back(level ? level->ID : "(none)");
  createLevel();
}

// The overlay must be in place before the game is prepared. curLevel is cleared here and in
// TearDown because it sits in a singleton and would carry one test's page into the next.
void MenuTest::SetUp() {
  EngineTest::SetUp();
  overlay =
      std::make_unique<testsupport::ResourceOverlay>(LOCKWISE_RESOURCE_DIR, LOCKWISE_TEST_DATA_DIR "/level");
  ASSERT_TRUE(testsupport::PrepareGame());
  lockwise::KRInstance::SP()->curLevel = 0;
  eng = testsupport::MakeGameEngine(320, 568);
}

// Undoes SetUp in reverse: the engine stops while the overlaid content is still there.
void MenuTest::TearDown() {
  testsupport::StopGame(eng);
  lockwise::KRInstance::SP()->curLevel = 0;
  overlay.reset();
  EngineTest::TearDown();
}

void MenuTest::StartOn(const std::string& scene) {
  const engine::Status started = eng->Start(scene);
  ASSERT_TRUE(started.ok()) << started.message();
  // Follows Start, so that the recording command is the one in use afterwards. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  lockwise::LevelManager::SP()->Init(std::make_unique<RecordStarts>(starts));
  Frames(2);
  ASSERT_EQ(Active(), scene);
}

void MenuTest::Enter(const std::string& scene) {
  Tamber::TBDirector::SP()->LoadScene(scene);
  Frames(2);
  ASSERT_EQ(Active(), scene);
}

void MenuTest::Frames(int n) { testsupport::RunFrames(*eng, n); }

std::string MenuTest::Active() { return engine::World::Get().activeScene()->name(); }

// For an object without a RectTransform, or with no main camera, the test is marked failed and a
// default point is returned, so callers carry on.
engine::Vec2 MenuTest::ScreenCentre(const engine::GameObject* go) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
  EXPECT_NE(rect, nullptr) << go->name() << " is no UI object";
  const engine::Camera* camera = Tamber::TBDirector::SP()->MainCamera();
  EXPECT_NE(camera, nullptr);
  return rect && camera ? engine::RectTransformUtility::ScreenBounds(*rect, camera).center() : engine::Vec2{};
}

void MenuTest::Tap(const engine::GameObject* go) {
  const engine::Status s = testsupport::TapScreen(*eng, ScreenCentre(go));
  ASSERT_TRUE(s.ok()) << s.message();
}

// Only injects the press; the caller must run a frame for it to be handled. Two calls with
// different fingers before one frame give a two-finger press.
void MenuTest::Down(const engine::GameObject* go, int finger) {
  engine::Input::InjectTouch(finger, engine::TouchPhase::Began, ScreenCentre(go));
}

void MenuTest::Up(const engine::GameObject* go, int finger) {
  engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, ScreenCentre(go));
}

void MenuTest::DoubleTap(const engine::GameObject* go) {
  // The same spot twice: the first tap may already have left the scene.
  const engine::Vec2 at = ScreenCentre(go);
  // Each press and release gets a frame of its own, four in all, and two more let a started scene
  // load settle.
  for (int i = 0; i < 2; ++i) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(1);
  }
  Frames(2);
}

// Inactive objects are searched too, so the book is found while its list view covers it. Null once
// a scene without a book is active.
lockwise::CardStageScene* MenuTest::Book() {
  for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
    for (lockwise::CardStageScene* book : root->GetComponentsInChildren<lockwise::CardStageScene>(true))
      return book;
  return nullptr;
}

lockwise::Bookmark* MenuTest::BookmarkOf(int number) {
  lockwise::CardStageScene* book = Book();
  if (!book || !book->m_content.Get()) return nullptr;
  const std::vector<lockwise::Bookmark*> all =
      book->m_content->gameObject()->GetComponentsInChildren<lockwise::Bookmark>(true);
  // Numbers run on across pages: 21 is all[20]. Zero, negative or too large numbers give null.
  return number >= 1 && static_cast<size_t>(number) <= all.size() ? all[static_cast<size_t>(number) - 1]
                                                                  : nullptr;
}

int MenuTest::ClicksPlaying() {
  int n = 0;
  for (const Tamber::TBBaseAudio* s = Tamber::TBAudioManager::SP()->head(); s; s = s->Next)
    if (s->source() && s->source()->clip() && s->source()->clip()->name() == "click" && s->IsPlaying()) ++n;
  return n;
}

nlohmann::json MenuTest::Saved() const {
  engine::Result<lockwise::DecodedSave> saved =
      lockwise::DecodeSaveFile((folder / "UserData.tamber").string(), "com.tamber.lockwise");
  EXPECT_TRUE(saved.ok()) << saved.status().message();
  // An unreadable save fails the test but yields an empty object, so the caller can continue.
  return saved.ok() ? nlohmann::json::parse(saved.value().json) : nlohmann::json::object();
}

}  // namespace menutest
