// The first level's tutorial on the game's real start-up, with the fixture
// level s1 of tests/data/guide (objects where the steps point) laid over the
// shipped content, and the shipped level selection. Every tap and drag is a touch injected at the screen
// position of a world point, through the input module.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/events/EventData.h"
#include "engine/events/EventSystem.h"
#include "engine/events/RaycastResult.h"
#include "engine/fsm/Fsm.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/director/TBDirector.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/level/LevelBaseCommand.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/shared/KRInstance.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/guide/GuidePanelCtrl.h"
#include "screens/guide/KRLevel1GuideCtrl.h"
#include "screens/guide/KRSSGuide.h"
#include "screens/guide/VelGETLv1Guide.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/stage/Bookmark.h"
#include "screens/stage/CardStageScene.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/ResourceOverlay.h"
#include "widgets/buttons/TBButtonScale.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using lockwise::KRInstance;
using lockwise::LWUIConfig;

// Records each level started, then loads its scene as the game's command does.
class RecordStarts final : public lockwise::LevelBaseCommand {
 public:
  // Keeps a reference, so the vector must outlive the command.
  explicit RecordStarts(std::vector<std::string>& starts) : m_starts(starts) {}
  // The ID is noted before the scene is loaded. A start with no current level is recorded as
  // "(none)", so it still shows up in a comparison.
  void CreateLevel() override {
    const lockwise::LevelVo* level = lockwise::LevelManager::SP()->CurLevelVo();
    m_starts.push_back(level ? level->ID : "(none)");
    createLevel();
  }

 private:
  std::vector<std::string>& m_starts;
};

// Where the fixture's objects and the steps' areas lie (world units).
constexpr Vec2 kStep1{3.2f, -0.7f};
constexpr Vec2 kStep2{0, -1.85f};
constexpr Vec2 kStep4{0, -3.6f};
// Where the item must be dropped to open the Lock.
constexpr Vec2 kTarget{2.82f, -1.12f};
// Outside the steps' areas, on an object with a machine of its own, so a touch that slips past the
// mask shows as a change of state.
constexpr Vec2 kAlarm{-2.0f, 2.3f};

// Boot starts the game, EnterLevel opens s1, and the touch helpers then drive the four steps.
// Results are read from three places: KRInstance holds the current step and the tap areas, the
// guide component on the panel's view holds the hands, bag and item, and the level's own machines
// show whether a touch reached the scene. The helpers that go through Guide need the panel's view
// to be loaded.
class GuidePlayTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The overlay is up before the game is prepared and comes down only after StopGame, so the
    // fixture level can be found for the whole run.
    overlay.emplace(LOCKWISE_RESOURCE_DIR, std::string(LOCKWISE_TEST_DATA_DIR) + "/guide");
    ASSERT_TRUE(testsupport::PrepareGame());
  }
  void TearDown() override {
    testsupport::StopGame(eng);
    overlay.reset();
    EngineTest::TearDown();
  }

  // The game's start-up on a screen of that size.
  void Boot(int width = 320, int height = 568) {
    eng = testsupport::MakeGameEngine(width, height);
    const engine::Status started = eng->Start("Launch");
    ASSERT_TRUE(started.ok()) << started.message();
    Frames(12);
  }
  // Level s1 as the level selection opens it.
  void EnterLevel() {
    lockwise::LevelManager::SP()->CreateLevel("s1");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level1");
    ASSERT_NE(Cam(), nullptr);
  }

  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  // Looks at the scene's root objects only. One already marked for destruction is skipped, so an
  // object on its way out counts as gone.
  engine::GameObject* Object(const std::string& name) const {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (root->name() == name && !root->IsDestroyRequested()) return root;
    return nullptr;
  }
  std::string StateOf(const std::string& name) const {
    return std::string(engine::Fsm::FindOn(*Object(name), "")->activeStateName());
  }

  lockwise::GuidePanelCtrl* Panel() const {
    return dynamic_cast<lockwise::GuidePanelCtrl*>(
        Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GuidePanel));
  }
  // The controller can exist without a view, and the view can be hidden, possibly through a
  // parent; all of these count as not shown.
  bool PanelShown() const {
    const lockwise::GuidePanelCtrl* ctrl = Panel();
    return ctrl && ctrl->view() && ctrl->view()->gameObject()->activeInHierarchy();
  }
  // The guide component sits on the panel view's own object, so there is none while the view isn't
  // loaded.
  lockwise::KRLevel1GuideCtrl* Guide() const {
    const lockwise::GuidePanelCtrl* ctrl = Panel();
    return ctrl && ctrl->view() ? ctrl->view()->gameObject()->GetComponent<lockwise::KRLevel1GuideCtrl>()
                                : nullptr;
  }
  // Which of the four hands are shown.
  std::vector<bool> Hands() const {
    std::vector<bool> shown;
    for (const auto& hand : Guide()->shouPos) shown.push_back(hand->gameObject()->activeSelf());
    return shown;
  }
  // 1 to 4 are the tutorial's steps; 0 means none is running.
  static int Step() { return KRInstance::SP()->curGPosCount; }
  // Read at run time rather than kept as a constant like the other areas, because the start of the
  // drag moves with the canvas height.
  static Vec2 Area3() { return KRInstance::SP()->guidespos.at(3); }
  Vec2 ItemAt() const {
    const Vec3 p = Guide()->m_daoju->position();
    return {p.x, p.y};
  }

  // Where the pointing hand of a step is, as its tween moves it.
  float PointerY(size_t hand) const {
    const auto* pointer = dynamic_cast<const engine::RectTransform*>(
        Guide()->shouPos[hand]->gameObject()->FindChild("Pointer")->transform());
    return pointer ? pointer->anchoredPosition().y : 0;
  }

  // The main camera of the scene now shown.
  static engine::Camera* Cam() { return Tamber::TBDirector::SP()->MainCamera(); }
  // Uses the camera of the scene now shown, so a point must be converted after a scene change, not
  // before.
  Vec2 Screen(Vec2 world) const {
    const Vec3 s = Cam()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void TapWorld(Vec2 world) {
    const engine::Status s = testsupport::TapScreen(*eng, Screen(world));
    ASSERT_TRUE(s.ok()) << s.message();
  }
  void TapUI(const engine::GameObject* go) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    const engine::Status s =
        testsupport::TapScreen(*eng, engine::RectTransformUtility::ScreenBounds(*rect, Cam()).center());
    ASSERT_TRUE(s.ok()) << s.message();
  }
  // Finger down at `from`, moved over to `to` in steps, up there.
  void DragWorld(Vec2 from, Vec2 to) {
    // Both ends are converted once, before the finger goes down; the drag is a straight line on
    // the screen.
    const Vec2 a = Screen(from), b = Screen(to);
    engine::Input::InjectTouch(0, TouchPhase::Began, a);
    Frames(1);
    constexpr int kSteps = 12;
    // One move per frame, so the input module sees a path and not a jump: step 6 of 12 is halfway,
    // and step 12 lands exactly on the end point.
    for (int i = 1; i <= kSteps; ++i) {
      const float t = float(i) / kSteps;
      engine::Input::InjectTouch(0, TouchPhase::Moved, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      Frames(1);
    }
    engine::Input::InjectTouch(0, TouchPhase::Ended, b);
    Frames(2);
  }
  // The name of the topmost object under a world point, for the input module.
  std::string HitAt(Vec2 world) const {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return "(no event system)";
    engine::PointerEventData data(events);
    data.position = Screen(world);
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return hits.empty() || !hits.front().gameObject ? "(nothing)" : hits.front().gameObject->name();
  }

  // Needs a level freshly entered at step 1; leaves the guide at step 3 with the item ready to
  // drag.
  void PlaySteps1And2() {
    TapWorld(kStep1);
    TapWorld(kStep2);
  }
  void PlayToTheEnd() {
    PlaySteps1And2();
    DragWorld(Area3(), kTarget);
    Frames(40);  // the real-time wait after the drop
    TapWorld(kStep4);
    Frames(2);
  }

  // Decodes the file on disk, so it proves the flag was written and not merely set in memory. The
  // failed case returns false before the value is touched.
  bool SavedIsGuide() const {
    engine::Result<lockwise::DecodedSave> saved =
        lockwise::DecodeSaveFile((folder / "UserData.tamber").string(), "com.tamber.lockwise");
    EXPECT_TRUE(saved.ok()) << saved.status().message();
    return saved.ok() && nlohmann::json::parse(saved.value().json).at("IsGuide").get<bool>();
  }

  // Declared ahead of the overlay and the engine, so it is destroyed after them.
  savetest::SaveTestFolder folder;
  std::optional<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(GuidePlayTest, TheStepsRunInOrderWithGameTimeStoppedAndTheEndIsSaved) {
  Boot();
  EnterLevel();
  ASSERT_TRUE(PanelShown());
  // Game time stands at 0 through all four steps and returns to 1 only when the guide ends.
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(Hands(), (std::vector<bool>{true, false, false, false}));
  EXPECT_FALSE(Guide()->m_bag->activeSelf());
  EXPECT_FALSE(Guide()->m_daoju->gameObject()->activeSelf());

  TapWorld(kStep1);
  EXPECT_EQ(StateOf("Drawer"), "Open");
  EXPECT_TRUE(Guide()->m_bag->activeInHierarchy());
  EXPECT_EQ(Step(), 2);
  EXPECT_EQ(Hands(), (std::vector<bool>{false, true, false, false}));

  TapWorld(kStep2);
  EXPECT_FALSE(Guide()->m_bag->activeSelf());
  EXPECT_TRUE(Guide()->m_daoju->gameObject()->activeInHierarchy());
  EXPECT_EQ(Step(), 3);
  EXPECT_EQ(Hands(), (std::vector<bool>{false, false, true, false}));

  // The drag is the one step that isn't over on release: the lock opens and step 4 begins only
  // after a wait, which the 40 frames cover.
  DragWorld(Area3(), kTarget);
  Frames(40);
  EXPECT_EQ(StateOf("Lock"), "Unlocked");
  EXPECT_FALSE(Guide()->m_daoju->gameObject()->activeSelf());
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Hands(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The step has moved on, but the level's switch must wait for the player's own tap.
  EXPECT_EQ(StateOf("Switch"), "Off");

  TapWorld(kStep4);
  Frames(2);
  EXPECT_EQ(StateOf("Switch"), "On");
  EXPECT_EQ(Step(), 0);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsGuide());
  EXPECT_TRUE(SavedIsGuide());
}

TEST_F(GuidePlayTest, TapsOutsideTheStepsAreaDoNothing) {
  Boot();
  EnterLevel();
  struct Case {
    const char* what;
    Vec2 at;
  };
  const Case cases[] = {
      {"the alarm, which reacts to taps of its own", kAlarm},
      {"the second step's area", kStep2},
      {"just left of the first step's area", {kStep1.x - 1.1f, kStep1.y}},
      {"just below the first step's area", {kStep1.x, kStep1.y - 1.1f}},
  };
  // The cases share one level, since none may change it. If a case does get through, the later
  // ones can fail with it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapWorld(c.at);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(StateOf("Drawer"), "Closed");
    EXPECT_EQ(StateOf("Alarm"), "Armed");
    EXPECT_FALSE(Guide()->m_bag->activeSelf());
  }
  // The HUD's menu lies under the mask too.
  auto* hud = dynamic_cast<lockwise::GameUICtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GameUI));
  ASSERT_TRUE(hud && hud->view());
  TapUI(hud->view()->MenuBtn->gameObject());
  const Tamber::TBUIBaseCtrl* setup = Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::SetUpPanel);
  // A settings panel that was never created and one that isn't showing both pass.
  EXPECT_FALSE(setup && setup->IsShow());
  EXPECT_EQ(Step(), 1);
}

// Over the first step's area the raycast reaches the Drawer; elsewhere the mask's Blocker is on
// top and takes the touch.
TEST_F(GuidePlayTest, TheMaskLetsTouchesThroughItsHoleOnly) {
  Boot();
  EnterLevel();
  EXPECT_EQ(HitAt(kStep1), "Drawer");
  EXPECT_EQ(HitAt(kAlarm), "Blocker");
}

TEST_F(GuidePlayTest, AnItemDroppedShortSnapsBackAndTheDropCompletesOnTheRealClock) {
  Boot();
  EnterLevel();
  PlaySteps1And2();
  const Vec2 home = ItemAt();
  EXPECT_NEAR(home.x, Area3().x, 0.05f);
  EXPECT_NEAR(home.y, Area3().y, 0.05f);

  // Stops 1.32 left of the target and 0.88 below it, which must count as a miss: the item goes
  // home and the step stays at 3.
  DragWorld(Area3(), {1.5f, -2.0f});
  EXPECT_NEAR(ItemAt().x, home.x, 1e-4f);
  EXPECT_NEAR(ItemAt().y, home.y, 1e-4f);
  EXPECT_FALSE(Guide()->lv3OnMove);
  EXPECT_EQ(StateOf("Lock"), "Locked");
  EXPECT_EQ(Step(), 3);

  // Game time stands still; the half second after the drop passes anyway,
  // and a tap on the drag's start meanwhile starts nothing again.
  DragWorld(Area3(), kTarget);
  EXPECT_FALSE(Guide()->m_daoju->gameObject()->activeSelf());
  TapWorld(Area3());
  // By the 12 frames to 0.2 s used further down, half a second is 30 frames. The drag's end, the
  // tap and these 15 make about 20, so the lock must still be closed; the next 20 take it past the
  // mark.
  Frames(15);
  EXPECT_EQ(StateOf("Lock"), "Locked");
  EXPECT_EQ(Step(), 3);
  Frames(20);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(StateOf("Lock"), "Unlocked");
  EXPECT_EQ(Step(), 4);
  // The guide's current area has moved on to step 4.
  EXPECT_EQ(Guide()->listPos.y, kStep4.y);
  const float handY = PointerY(3);
  Frames(10);
  EXPECT_NE(PointerY(3), handY) << "the hand's tween runs on the real clock";
}

TEST_F(GuidePlayTest, AFinishedGuideDoesNotShowAgain) {
  Boot();
  EnterLevel();
  PlayToTheEnd();
  ASSERT_TRUE(lockwise::LWUserDataManager::SP()->IsGuide());

  // Reloads the same level in the same run, now with the finished flag set.
  lockwise::LevelManager::SP()->ResetLevel();
  Frames(3);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(Step(), 0);
  EXPECT_TRUE(Object("Level")->GetComponent<lockwise::VelGETLv1Guide>()->isGuide);
  // With no mask in the way the alarm is the topmost hit, and it reacts to the tap that was
  // blocked during the tutorial.
  EXPECT_EQ(HitAt(kAlarm), "Alarm");
  TapWorld(kAlarm);
  EXPECT_EQ(StateOf("Alarm"), "Tripped");
}

// An unfinished guide isn't resumed: a reset in step 2 gives step 1 again with the drawer closed.
// Leaving for another scene must also unload the panel and set game time going, or that scene
// would stand still.
TEST_F(GuidePlayTest, LeavingTheLevelMidwayTakesThePanelAlongAndTheGuideStartsOver) {
  Boot();
  EnterLevel();
  TapWorld(kStep1);
  ASSERT_EQ(Step(), 2);

  lockwise::LevelManager::SP()->ResetLevel();
  Frames(3);
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Step(), 1);
  EXPECT_EQ(Hands(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(StateOf("Drawer"), "Closed");
  EXPECT_EQ(engine::Time::timeScale(), 0);

  Tamber::TBDirector::SP()->LoadScene("FsmRoom");
  Frames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "FsmRoom");
  EXPECT_FALSE(Panel()->IsUILoaded());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(lockwise::LWUserDataManager::SP()->IsGuide());
}

// The drag's start follows the bottom of the screen: the canvas offset is
// (canvas height - 1280) / 200 world units.
struct ScreenCase {
  int width, height;
  float canvasHeight, offset;
};

class GuideScreenTest : public GuidePlayTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GuideScreenTest, TheDragStartsAtTheBag) {
  const ScreenCase& c = GetParam();
  Boot(c.width, c.height);
  EnterLevel();
  ASSERT_NE(Guide(), nullptr);
  EXPECT_NEAR(Guide()->m_canvas->rect().height, c.canvasHeight, 0.5f);
  EXPECT_NEAR(Guide()->CanvasSize, c.offset, 1e-3f);
  // The offset is subtracted, so a taller canvas puts the start lower: offset 1 gives -5.95, and
  // offset -0.72 gives -4.23.
  EXPECT_NEAR(Area3().y, -4.95f - c.offset, 1e-3f);
  PlaySteps1And2();
  EXPECT_NEAR(ItemAt().y, Area3().y, 0.05f) << "the item picture sits on the drag's tap area";
  DragWorld(Area3(), kTarget);
  Frames(40);
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(StateOf("Lock"), "Unlocked");
}

// The canvas is two units to the pixel at this width: 568 pixels give 1136 units, and (1136 -
// 1280) / 200 = -0.72. 640 pixels give exactly 1280 and so no offset; 740 give 1480 and an offset
// of 1.
INSTANTIATE_TEST_SUITE_P(CanvasHeights, GuideScreenTest,
                         ::testing::Values(ScreenCase{320, 568, 1136, -0.72f}, ScreenCase{320, 640, 1280, 0},
                                           ScreenCase{320, 740, 1480, 1}));

// A level started as the run's first scene (lockwise play --scene Level1):
// the guide starts before the canvas has first been fitted to the screen.
TEST_F(GuidePlayTest, TheCanvasOffsetHoldsInTheRunsFirstScene) {
  // Doesn't go through Boot, which would start in the Launch scene and so have run frames before
  // the level.
  eng = testsupport::MakeGameEngine(320, 568);
  const engine::Status started = eng->Start("Level1");
  ASSERT_TRUE(started.ok()) << started.message();
  Frames(3);
  ASSERT_NE(Guide(), nullptr);
  EXPECT_NEAR(Guide()->CanvasSize, -0.72f, 1e-3f);
  EXPECT_NEAR(Area3().y, -4.95f + 0.72f, 1e-3f);
}

// The last argument is a half size: around (1.5, 2) with 0.5 each way, x from 1 to 2 and y from
// 1.5 to 2.5 are inside, edges included. The numbers are exact in binary, so rounding can't blur
// the edge cases.
TEST_F(GuidePlayTest, TheAreaBoundsCount) {
  struct Case {
    Vec2 point;
    bool inside;
  };
  const Case cases[] = {{{1.5f, 2.0f}, true}, {{2.0f, 2.0f}, true},   {{1.0f, 1.5f}, true},
                        {{2.25f, 2}, false},  {{1.5f, 0.75f}, false}, {{0.75f, 2.0f}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(lockwise::KRLevel1GuideCtrl::PosContain({1.5f, 2.0f}, c.point, {0.5f, 0.5f}), c.inside)
        << c.point.x << ", " << c.point.y;
}

// The shipped level selection with the tutorial's guide on its first
// bookmark, on screens of the reference shape and a wider one.
struct SelectionScreen {
  int width, height;
};

// Adds the level selection to the fixture. Levels are started through RecordStarts, so a test can
// count the starts as well as see the scene that follows.
class GuideSelectionTest : public GuidePlayTest, public ::testing::WithParamInterface<SelectionScreen> {
 protected:
  void EnterSelection() {
    // The manager takes over the new command, which writes into this fixture's list of starts.
    lockwise::LevelManager::SP()->Init(std::make_unique<RecordStarts>(starts));
    Tamber::TBDirector::SP()->LoadScene("StageScene");
    Frames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "StageScene");
    ASSERT_NE(FirstBookmark(), nullptr);
  }
  // Takes the first book found, inactive ones included, and its first item. Null if there is no
  // book, the book is empty or the item isn't a Bookmark.
  static lockwise::Bookmark* FirstBookmark() {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      for (auto* book : root->GetComponentsInChildren<lockwise::CardStageScene>(true))
        return book->items().empty() ? nullptr
                                     : dynamic_cast<lockwise::Bookmark*>(book->items().front().Get());
    return nullptr;
  }
  // Where bookmark 1 is drawn, in world units.
  static Vec2 BookmarkCentre() {
    // Goes from the drawn screen rectangle back to world units, so it can be compared with the
    // guide's area. The bookmark must exist, which EnterSelection asserts.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(FirstBookmark()->transform());
    const Vec2 s = engine::RectTransformUtility::ScreenBounds(*rect, Cam()).center();
    const Vec3 w = Cam()->ScreenToWorldPoint({s.x, s.y, 0});
    return {w.x, w.y};
  }
  // Read from the bookmark's first child, which is what shrinks to 0.9 while pressed.
  static float PressedScale() {
    return FirstBookmark()->gameObject()->GetChild(0)->transform()->localScale().x;
  }

  std::vector<std::string> starts;
};

// The guide's tap area and the bookmark are placed separately, so they must coincide on each
// screen shape, or a tap on the bookmark would miss the guide.
TEST_P(GuideSelectionTest, TheFirstBookmarkLiesOnTheGuidesTapArea) {
  Boot(GetParam().width, GetParam().height);
  EnterSelection();
  const lockwise::KRSSGuide* guide = Object("Guide")->GetComponent<lockwise::KRSSGuide>();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->Level1.Get(), FirstBookmark());
  EXPECT_NEAR(BookmarkCentre().x, guide->pos.x, 0.02f);
  EXPECT_NEAR(BookmarkCentre().y, guide->pos.y, 0.02f);
}

TEST_P(GuideSelectionTest, AFirstTimePlayersTapOnTheFirstBookmarkStartsLevelOneOnce) {
  Boot(GetParam().width, GetParam().height);
  struct Case {
    const char* what;
    Vec2 offset;  // from the bookmark's centre, world units
    int taps;
    bool guided;  // through the guide's pressed look and wait
  };
  const Case cases[] = {
      {"a tap on the bookmark's centre", {0, 0}, 1, true},
      {"a double tap there", {0, 0}, 2, true},
      {"a tap on the bookmark's top edge, outside the guide's area", {0, 0.54f}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterSelection();
    starts.clear();
    // The case before ended inside the level, at step 1 and with level 0 selected. Both are
    // cleared, so each case begins with no step running and no bookmark selected.
    KRInstance::SP()->curGPosCount = 0;
    lockwise::CardStageScene::m_CurLevel = -1;
    TapWorld({BookmarkCentre().x - 0.7f, BookmarkCentre().y});  // beside it
    EXPECT_EQ(Step(), 0);
    for (int i = 0; i < c.taps; ++i) TapWorld(BookmarkCentre() + c.offset);
    if (c.guided) {
      ASSERT_TRUE(starts.empty()) << "not on the release";
      EXPECT_EQ(PressedScale(), 0.9f);
      EXPECT_EQ(Step(), 1);
      EXPECT_EQ(lockwise::CardStageScene::m_CurLevel, 0) << "the book's tap selects only";
      // A tap takes 3 frames, so one tap leaves 9 to wait and two leave 6: either way 12 frames
      // from the first press, when the start must still be pending. The 8 after that carry it
      // through.
      Frames(12 - 3 * c.taps);  // 0.2 s after the press
      EXPECT_TRUE(starts.empty());
      Frames(8);
    }
    EXPECT_EQ(starts, std::vector<std::string>{"s1"});
    // Gives a second start the chance to appear, which a double tap must not cause, and lets the
    // level's scene load.
    Frames(2);
    EXPECT_EQ(starts, std::vector<std::string>{"s1"});
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level1");
    EXPECT_TRUE(PanelShown());
    // This 1 is the tutorial's first step in the level, not the step the selection's guide set
    // above.
    EXPECT_EQ(Step(), 1);
  }
}

TEST_P(GuideSelectionTest, AfterTheTutorialTheGuideIsGoneAndTheBooksOneTapStartsTheLevel) {
  Boot(GetParam().width, GetParam().height);
  // Set before the scene loads, so the selection opens for a player who has finished the tutorial.
  lockwise::LWUserDataManager::SP()->SetIsGuide(true);
  EnterSelection();
  EXPECT_EQ(Object("Guide"), nullptr);
  TapWorld(BookmarkCentre());
  // No frames are run between the tap and this check: without the guide there is no pressed look
  // to wait for.
  EXPECT_EQ(starts, std::vector<std::string>{"s1"}) << "on the release";
  Frames(2);
  EXPECT_EQ(starts, std::vector<std::string>{"s1"});
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level1");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Step(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, GuideSelectionTest,
                         ::testing::Values(SelectionScreen{320, 568}, SelectionScreen{480, 800},
                                           SelectionScreen{640, 1136}));

}  // namespace
