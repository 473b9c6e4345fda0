// Play-throughs of the test level s1 (tests/data/level, laid over the shipped
// content) on the game's real start-up: the launch scene, the level entered
// through the level manager as the level selection does, and every tap and
// drag injected as touches at screen positions through the input module.
// These check the level along the way; the runs judged by how they end are
// replay files (PlayThroughReplayTest).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/fsm/Fsm.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/audio/TBAudioManager.h"
#include "framework/audio/TBBaseAudio.h"
#include "framework/director/TBDirector.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/ui/TBUIBaseCtrl.h"
#include "framework/ui/TBUIMananger.h"
#include "lockwise/bag/BagItem.h"
#include "lockwise/bag/BagItemPanel.h"
#include "lockwise/bag/BagItemPanelCtrl.h"
#include "lockwise/bag/BagPanelCtrl.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/shared/LWUIConfig.h"
#include "screens/hud/GameUI.h"
#include "screens/hud/GameUICtrl.h"
#include "screens/setup/SetUpPanel.h"
#include "screens/setup/SetUpPanelCtrl.h"
#include "services/analytics/LWAnalysis.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/ResourceOverlay.h"
#include "widgets/buttons/TBButtonScale.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using lockwise::LWUIConfig;

// Drives the level by touch alone and checks bag, scene, progress, analytics and sound after each
// step. The fixture starts the game, enters the level and keeps its camera; tests then turn object
// names into screen positions, inject touches there and run frames so that the game can react.
// Results are read back from the live managers or from the save file in the fixture's folder. An
// ASSERT inside a helper ends only that helper, so the test body carries on after it. The item ids
// below select bag slots.
constexpr int kKeyBow = 103, kKeyBlade = 104, kBrassKey = 101, kCoin = 502;

class AnalyticsRecorder : public lockwise::IAnalysisAdapter {
 public:
  void CustomEvent(const std::string& id, const lockwise::TBAnalysisParams*) override {
    events.push_back(id);
  }
  std::vector<std::string> events;
};

class LevelPlayTest : public testsupport::EngineTest {
 protected:
  // The order matters: the overlay must lie over the shipped content before the game is prepared
  // and started, and the camera and HUD are fetched only once the level's scene is active.
  void SetUp() override {
    EngineTest::SetUp();
    overlay.emplace(LOCKWISE_RESOURCE_DIR, std::string(LOCKWISE_TEST_DATA_DIR) + "/level");
    ASSERT_TRUE(testsupport::PrepareGame());
    eng = testsupport::MakeGameEngine(320, 568);
    const engine::Status started = eng->Start("Launch");
    ASSERT_TRUE(started.ok()) << started.message();
    Frames(12);  // the launch scene moved on; adverts are up
    // Set after the launch but before the level is entered, so the recorder sees the events of the
    // level and none of the launch.
    analytics = std::make_shared<AnalyticsRecorder>();
    lockwise::LWAnalysis::Init(analytics);
    lockwise::LevelManager::SP()->CreateLevel("s1");
    Frames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level1");
    // Borrowed from the director and kept for the whole test; both screen position helpers project
    // through it.
    camera = Tamber::TBDirector::SP()->MainCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Hud(), nullptr);
  }
  // Analytics are detached first, so that stopping the game adds no events to the recorder. The
  // overlay goes only after the game has stopped, because until then the game may still read its
  // content.
  void TearDown() override {
    lockwise::LWAnalysis::Init(nullptr);
    testsupport::StopGame(eng);
    overlay.reset();
    EngineTest::TearDown();
  }

  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  // Searches root objects only and returns the first match, or null. Inactive roots are found too,
  // which is how the first test can look at KeyBow after it was picked up. ScreenOfWorld and
  // StateOf dereference the result, so they need the name of a root that exists.
  engine::GameObject* Object(const std::string& name) const {
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (root->name() == name) return root;
    return nullptr;
  }
  // Destruction is deferred, so a root that is already marked for it is left out although the
  // scene still lists it.
  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
      if (!root->IsDestroyRequested()) names.push_back(root->name());
    return names;
  }
  std::string StateOf(const std::string& name) const {
    return std::string(engine::Fsm::FindOn(*Object(name), "")->activeStateName());
  }

  // The result holds only for the camera's present place. After a change of stage it must be
  // worked out again, and the object has to lie on the stage in view for a touch to reach it.
  Vec2 ScreenOfWorld(const std::string& name) const {
    const Vec3 s = camera->WorldToScreenPoint(Object(name)->transform()->position());
    return {s.x, s.y};
  }
  // Takes the centre of the element's screen bounds. EXPECT is used because ASSERT cannot return
  // from a function with a result; an object without a RectTransform is reported and yields a
  // default Vec2.
  Vec2 ScreenOfUI(const engine::GameObject* go) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->transform());
    EXPECT_NE(rect, nullptr) << go->name() << " is no UI object";
    return rect ? engine::RectTransformUtility::ScreenBounds(*rect, camera).center() : Vec2{};
  }
  void TapAt(Vec2 at) {
    const engine::Status s = testsupport::TapScreen(*eng, at);
    ASSERT_TRUE(s.ok()) << s.message();
  }
  void Tap(const std::string& sceneObject) { TapAt(ScreenOfWorld(sceneObject)); }

  // Null when the controller is missing, is of another type or has no view. It is looked up afresh
  // on each call, so no pointer to a view is kept across scenes.
  lockwise::GameUI* Hud() const {
    auto* ctrl =
        dynamic_cast<lockwise::GameUICtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GameUI));
    return ctrl ? ctrl->view() : nullptr;
  }
  lockwise::BagPanelCtrl* Bag() const {
    return dynamic_cast<lockwise::BagPanelCtrl*>(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagPanel));
  }
  lockwise::BagItemPanel* ItemPanel() const {
    auto* ctrl = dynamic_cast<lockwise::BagItemPanelCtrl*>(
        Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::BagItemPanel));
    return ctrl ? ctrl->view() : nullptr;
  }
  bool ItemPanelShown() const { return ItemPanel() && ItemPanel()->gameObject()->activeInHierarchy(); }
  // Gives 0 for an item without a slot. Tests that need to know that the slot itself is gone check
  // Slot() for null instead.
  int Pile(int item) const {
    const lockwise::BagItem* slot = Bag()->Slot(item);
    return slot ? slot->PileNum() : 0;
  }

  // The item panel announces the item; its button puts it into the bag.
  void Confirm() {
    Frames(2);
    ASSERT_TRUE(ItemPanelShown());
    Frames(20);  // the box has popped up
    // The button's position is read only now, after the pop-up, because the box is still changing
    // before that and an earlier position could miss it.
    TapAt(ScreenOfUI(ItemPanel()->okBtn->gameObject()));
    Frames(2);
  }
  // Confirms one announcement. An item that completes a recipe brings up a second one for the
  // product, which needs a further Confirm().
  void PickUp(const std::string& sceneObject) {
    Tap(sceneObject);
    Confirm();
  }
  // The comma runs the frames after the tap within one statement. The HUD must be up, and the
  // button must be showing: it is hidden on the last stage.
  void NextStage() { TapAt(ScreenOfUI(Hud()->NextStageBtn->gameObject())), Frames(3); }
  void PreviousStage() { TapAt(ScreenOfUI(Hud()->PreStageBtn->gameObject())), Frames(3); }

  // Finger down on the item's slot, up out of the bag, over to the scene
  // object, and up there.
  void Drag(int item, const std::string& sceneObject) {
    ASSERT_NE(Bag()->Slot(item), nullptr);
    // Both ends are fixed before the finger goes down, so the path stays the same even if the slot
    // changes during the drag.
    const Vec2 from = ScreenOfUI(Bag()->Slot(item)->gameObject());
    const Vec2 to = ScreenOfWorld(sceneObject);
    engine::Input::InjectTouch(0, TouchPhase::Began, from);
    Frames(1);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
      // The cast keeps the division from being done in integers, which would give 0 until the last
      // step. With from.x 40 and to.x 160, step 3 has t = 0.25 and x = 70; step 12 has t = 1 and
      // reaches the target.
      const float t = float(i) / kSteps;
      engine::Input::InjectTouch(0, TouchPhase::Moved,
                                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      // One frame for each move, so that the game handles the moves one by one rather than as a
      // single jump.
      Frames(1);
    }
    engine::Input::InjectTouch(0, TouchPhase::Ended, to);
    Frames(2);
  }

  // Reads what was written to disk, not what the manager holds in memory. If the file cannot be
  // decoded, the failure is recorded and empty data comes back.
  lockwise::UserData SavedProgress() const {
    engine::Result<lockwise::DecodedSave> saved =
        lockwise::DecodeSaveFile((folder / "UserData.tamber").string(), "com.tamber.lockwise");
    EXPECT_TRUE(saved.ok()) << saved.status().message();
    lockwise::UserData data;
    if (saved.ok()) {
      const nlohmann::json j = nlohmann::json::parse(saved.value().json);
      // Only the level types and the achievements are copied; the other fields keep their
      // defaults. A missing key makes at() throw, which fails the test.
      for (const auto& level : j.at("Levels").items())
        data.Levels[level.key()].Type = level.value().at("Type").get<int>();
      data.Achievements = j.at("Achievements").get<std::vector<int>>();
    }
    return data;
  }
  // Sounds playing the button clip "Audio/click".
  static int ClicksPlaying() {
    int n = 0;
    // Walks the manager's linked list and checks source and clip for null before reading the name.
    // Each playing sound counts, so a tap that triggers the click twice gives 2.
    for (const Tamber::TBBaseAudio* s = Tamber::TBAudioManager::SP()->head(); s; s = s->Next)
      if (s->source() && s->source()->clip() && s->source()->clip()->name() == "click" && s->IsPlaying()) ++n;
    return n;
  }
  lockwise::SetUpPanel* Settings() const {
    auto* ctrl = dynamic_cast<lockwise::SetUpPanelCtrl*>(
        Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::SetUpPanel));
    return ctrl ? ctrl->view() : nullptr;
  }
  // Returns null when no button has the name; the click test asserts on that before it taps.
  static engine::GameObject* ButtonNamed(const engine::GameObject* root, const std::string& name) {
    for (Tamber::TBButtonScale* b : root->GetComponentsInChildren<Tamber::TBButtonScale>(false))
      if (b->gameObject()->name() == name) return b->gameObject();
    return nullptr;
  }
  // Uses find() because operator[] would insert a missing level and cannot be called on const
  // data. A level that is not in the save gives 0.
  static int LevelType(const lockwise::UserData& data, const std::string& id) {
    const auto it = data.Levels.find(id);
    return it == data.Levels.end() ? 0 : it->second.Type;
  }

  // Built with the fixture, before SetUp starts the game, so the first save already goes into this
  // folder.
  savetest::SaveTestFolder folder;
  std::optional<testsupport::ResourceOverlay> overlay;
  std::unique_ptr<engine::Engine> eng;
  engine::Camera* camera = nullptr;
  std::shared_ptr<AnalyticsRecorder> analytics;
};

TEST_F(LevelPlayTest, TheKeyMadeOfBowAndBladeOpensTheDrawerAndWinsTheLevel) {
  PickUp("KeyBow");
  EXPECT_FALSE(Object("KeyBow")->activeSelf());
  EXPECT_EQ(Pile(kKeyBow), 1);
  PickUp("Coin1");
  EXPECT_EQ(Pile(kCoin), 1);
  // A pile of one hides its number; the label is checked again once there are two coins.
  EXPECT_FALSE(Bag()->Slot(kCoin)->m_NumTxt->gameObject()->activeSelf());

  NextStage();
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 8.55f);
  EXPECT_FALSE(Hud()->NextStageBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Hud()->PreStageBtn->gameObject()->activeSelf());

  // The blade completes the recipe: both parts go, the key is announced.
  PickUp("KeyBlade");
  EXPECT_EQ(Bag()->Slot(kKeyBow), nullptr);
  EXPECT_EQ(Bag()->Slot(kKeyBlade), nullptr);
  // The blade's own announcement was confirmed by PickUp; this second one is for the brass key,
  // which counts as in the bag only afterwards.
  Confirm();
  EXPECT_EQ(Pile(kBrassKey), 1);
  PickUp("Coin2");
  EXPECT_EQ(Pile(kCoin), 2);
  EXPECT_EQ(Bag()->Slot(kCoin)->m_NumTxt->text(), "2");

  PreviousStage();
  EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.0f);

  // The drawer takes only the key: the coin comes back to its pile.
  Drag(kCoin, "Drawer");
  EXPECT_EQ(Pile(kCoin), 2);
  EXPECT_TRUE(Bag()->Slot(kCoin)->gameObject()->activeSelf());
  EXPECT_EQ(StateOf("Drawer"), "Locked");
  EXPECT_FALSE(lockwise::DragManager::SP()->IsDragging());

  Drag(kBrassKey, "Drawer");
  const auto s1 = lockwise::LWUserDataManager::SP()->GetLevelData("s1");
  ASSERT_TRUE(s1.has_value());
  EXPECT_EQ(s1->Type, lockwise::UserLevelData::kFinished);
  // Only its presence is checked here; that s2 is open rather than finished is checked in the save
  // below.
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->GetLevelData("s2").has_value());
  EXPECT_THAT(analytics->events, ::testing::Contains("解锁关卡 s1"));

  EXPECT_TRUE(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GameWinPanel)->IsShow());

  // The level's objects are gone a frame later; the save shows s2 open.
  Frames(2);
  // ElementsAre allows no other root, so a level object left behind would fail here.
  EXPECT_THAT(RootNames(), ::testing::ElementsAre("Main Camera"));
  EXPECT_TRUE(Tamber::TBUIMananger::SP()->GetUICtrl(LWUIConfig::GameWinPanel)->IsShow());
  const lockwise::UserData saved = SavedProgress();
  EXPECT_EQ(LevelType(saved, "s1"), lockwise::UserLevelData::kFinished);
  EXPECT_EQ(LevelType(saved, "s2"), lockwise::UserLevelData::kOpen);
}

TEST_F(LevelPlayTest, TwoCoinsInTheCoinBoxEarnTheAchievementOnce) {
  PickUp("Coin1");
  NextStage();
  PickUp("Coin2");
  ASSERT_EQ(Pile(kCoin), 2);
  // Each drop uses up one coin: the pile goes from 2 to 1 without the achievement, then the slot
  // disappears and the achievement is there.
  Drag(kCoin, "VendingSlot");
  EXPECT_EQ(Pile(kCoin), 1);
  EXPECT_FALSE(lockwise::LWUserDataManager::SP()->IsAchievement(1));
  Drag(kCoin, "VendingSlot");
  EXPECT_EQ(Bag()->Slot(kCoin), nullptr);
  EXPECT_TRUE(lockwise::LWUserDataManager::SP()->IsAchievement(1));
  Frames(2);
  // The whole list is compared, so an achievement entered twice would fail as well.
  EXPECT_EQ(SavedProgress().Achievements, std::vector<int>{1});
}

// Each button of the HUD and of the settings panel plays the click once.
TEST_F(LevelPlayTest, TheHudAndSettingsButtonsPlayTheClickOnceATap) {
  struct Case {
    const char* what;
    // A function rather than a pointer, because the settings panel's buttons are looked up only
    // after an earlier case has opened the panel.
    std::function<engine::GameObject*()> button;
  };
  // The order is part of the test: the first tap brings up the previous stage button, and the menu
  // has to be opened again after the close before replay can be tapped.
  const std::vector<Case> cases = {
      {"next stage", [&] { return Hud()->NextStageBtn->gameObject(); }},
      {"previous stage", [&] { return Hud()->PreStageBtn->gameObject(); }},
      {"menu", [&] { return Hud()->MenuBtn->gameObject(); }},
      {"settings close", [&] { return ButtonNamed(Settings()->gameObject(), "CloseBtn"); }},
      {"menu again", [&] { return Hud()->MenuBtn->gameObject(); }},
      {"settings replay", [&] { return Settings()->ReplayBtn->gameObject(); }},
  };
  for (const Case& c : cases) {
    Frames(60);  // the last click has ended; a panel has popped open
    // Starting from silence ties the single click counted below to this tap. ASSERT ends the whole
    // test here, as later cases build on earlier ones.
    ASSERT_EQ(ClicksPlaying(), 0) << c.what;
    engine::GameObject* button = c.button();
    ASSERT_NE(button, nullptr) << c.what;
    ASSERT_TRUE(button->activeInHierarchy()) << c.what;
    TapAt(ScreenOfUI(button));
    Frames(1);
    EXPECT_EQ(ClicksPlaying(), 1) << c.what;
  }
}

}  // namespace
