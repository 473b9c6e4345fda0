// Winning and losing a level from its state machine in a level scene loaded
// through the director, with the real level manager, progress, drag manager
// and UI manager: the order of what happens, the progress and its save, the
// result panel and its picture, the clearing one frame later.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/save/TBSaveData.h"
#include "lockwise/drag/DragDataInfo.h"
#include "lockwise/drag/DragEntryComponent.h"
#include "lockwise/drag/DragManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/level/LevelSceneFixture.h"
#include "lockwise/progress/UserDataJson.h"

namespace lwtest {
namespace {

using lockwise::LWEvent;
using lockwise::LWUIConfig;

class LevelEndTest : public LevelSceneFixture {
 protected:
  void SetUp() override {
    LevelSceneFixture::SetUp();
    lockwise::DragManager::SP()->Init();
    // Adds to the UI show and destroy events that the base fixture records, so `raised` holds both
    // kinds in the order they came.
    Record({LWEvent::GameTouchBan, LWEvent::LevelWin, LWEvent::GameOver});
  }
  // LevelOne whose machine ends the level with `action` on "END".
  void EnterLevelEndingWith(const std::string& action) {
    // The machine is handed over as an extra component of the Level object, after its LevelScene.
    // It waits in Play, and `action` runs on entering End, so nothing ends before a test calls
    // End().
    WriteLevel("LevelOne", "LevelScene", "",
               R"(, {"type": "Fsm", "events": ["END"], "states": [
                   {"name": "Play", "transitions": {"END": "End"}},
                   {"name": "End", "actions": [)" +
                   action + "]}]}");
    // Entered through the level manager and not with Enter(), so that t1 is the current level, the
    // one a win is recorded for.
    lockwise::LevelManager::SP()->CreateLevel("t1");
    Frames(1);
    ASSERT_EQ(engine::World::Get().activeScene()->name(), "LevelOne");
    // The scene's start shows the HUD and raises events of its own. Clearing them makes raised[0]
    // the first event of the ending.
    raised.clear();
  }
  void End() { FsmOn("Level")->SendEvent("END"); }
  int LevelType(const char* id) const {
    auto entry = lockwise::LWUserDataManager::SP()->GetLevelData(id);
    // 0 stands for a level without an entry in the progress, as t2 is until t1 has been won.
    return entry ? entry->Type : 0;
  }
  // Taps on scene objects count as on while the raycaster beside the main camera is enabled. Its
  // object, the camera's, is the one that outlives the clearing.
  bool SceneTaps() const {
    return Tamber::TBDirector::SP()
        ->MainCamera()
        ->gameObject()
        ->GetComponent<engine::Physics2DRaycaster>()
        ->enabled();
  }
  bool SaveRequested() const {
    return Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData);
  }
  std::vector<std::string> Tags() const {
    std::vector<std::string> out;
    // Show events get the panel's id appended, so a list of tags tells which panel was shown.
    for (const Raised& r : raised)
      out.push_back(r.tag + (r.tag == Tamber::TBUIEvent::UIShow ? std::to_string(r.Int(0)) : ""));
    return out;
  }
};

TEST_F(LevelEndTest, AFirstWinRecordsTheLevelBeforeTheWinPanelAndSavesInTheNextFrame) {
  EnterLevelEndingWith(R"({"type": "LWGameWin"})");
  ASSERT_TRUE(SceneTaps());
  TestPanelCtrl* win = panels[LWUIConfig::GameWinPanel];
  int typeAtShow = -1, nextAtShow = -1;
  // Runs inside the panel's showed(), so it samples the progress at that very moment. Checking
  // after End() would not tell whether the win was recorded before or after the panel came up.
  win->whenShown = [&] {
    typeAtShow = LevelType("t1");
    nextAtShow = LevelType("t2");
  };
  End();
  EXPECT_EQ(typeAtShow, 2);
  EXPECT_EQ(nextAtShow, 1);
  EXPECT_EQ(win->shows, 1);
  EXPECT_FALSE(win->dataAtShow.has_value()) << "no end picture";
  EXPECT_FALSE(SceneTaps());
  const std::string winPanel = Tamber::TBUIEvent::UIShow + std::to_string(LWUIConfig::GameWinPanel);
  // The whole ending runs inside the one SendEvent call: taps off, win recorded, panel shown, and
  // GameOver last. The clearing that GameOver asks for waits for the next frame.
  EXPECT_THAT(Tags(), ::testing::ElementsAre(LWEvent::GameTouchBan, LWEvent::LevelWin, winPanel, winPanel,
                                             LWEvent::GameOver))
      << "the second show is the panel's own once its view loaded";
  EXPECT_FALSE(raised[0].Bool(0));
  EXPECT_TRUE(SaveRequested());

  // This one frame does both delayed jobs: it writes the save that was asked for, and it clears
  // the scene down to the main camera and shows the interstitial.
  Frames(1);
  EXPECT_FALSE(SaveRequested());
  engine::Result<std::string> saved = Tamber::TBSaveData::SP().ReadData("UserData.tamber");
  ASSERT_TRUE(saved.ok()) << saved.message();
  engine::Result<lockwise::UserData> data = lockwise::UserDataFromJson(*saved);
  ASSERT_TRUE(data.ok()) << data.message();
  EXPECT_EQ(data->Levels.at("t1").Type, 2);
  EXPECT_EQ(data->Levels.at("t2").Type, 1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera"}));
  EXPECT_EQ(ads->interstitials, 1);
}

struct EndCase {
  const char* action;
  int panel;
  bool picture;
  int t1, t2;  // the levels' states afterwards
};

class LevelEndCases : public LevelEndTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndCases, ShowTheirPanelWithTheEndPictureAndOnlyAWinChangesProgress) {
  const EndCase& c = GetParam();
  EnterLevelEndingWith(c.action);
  TestPanelCtrl* panel = panels[c.panel];
  End();
  EXPECT_EQ(panel->shows, 1);
  // The pointer form of any_cast returns null when the panel got no data or data of another type,
  // where the reference form would throw. The line below therefore checks the cast first and the
  // sprite second.
  const auto* picture = std::any_cast<std::shared_ptr<engine::Sprite>>(&panel->dataAtShow);
  EXPECT_EQ(picture != nullptr && *picture != nullptr, c.picture);
  EXPECT_EQ(LevelType("t1"), c.t1);
  EXPECT_EQ(LevelType("t2"), c.t2);
  // An expected t1 of 2 marks the row as a win. A loss leaves t1 at 1 and t2 without an entry,
  // raises no LevelWin and asks for no save.
  EXPECT_EQ(SaveRequested(), c.t1 == 2);
  EXPECT_EQ(RaisedOf(LWEvent::LevelWin).size(), c.t1 == 2 ? 1u : 0u);
  EXPECT_EQ(RaisedOf(LWEvent::GameOver).size(), 1u);
  EXPECT_FALSE(SceneTaps());
  Frames(1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Main Camera"}));
}

// A win takes the levels from 1 and 0 to 2 and 1, and a loss leaves them there. The win without a
// picture is covered by the test above.
INSTANTIATE_TEST_SUITE_P(
    WinAndLose, LevelEndCases,
    ::testing::Values(EndCase{R"({"type": "LWGameWin", "sprite": "Sprites/Items/item_coin"})",
                              LWUIConfig::GameWinPanel, true, 2, 1},
                      EndCase{R"({"type": "LWGameLose", "sprite": "Sprites/Items/item_coin"})",
                              LWUIConfig::GameLosePanel, true, 1, 0},
                      EndCase{R"({"type": "LWGameLose"})", LWUIConfig::GameLosePanel, false, 1, 0}));

TEST_F(LevelEndTest, WinningAFinishedLevelChangesNothingMore) {
  EnterLevelEndingWith(R"({"type": "LWGameWin"})");
  End();
  // Lets the first win's save run, so that a request seen after the second win could only come
  // from that win.
  Frames(1);
  EnterLevelEndingWith(R"({"type": "LWGameWin"})");
  End();
  // Checked before another frame runs, while a request would still be raised.
  EXPECT_FALSE(SaveRequested());
  EXPECT_EQ(LevelType("t1"), 2);
}

TEST_F(LevelEndTest, TheEndCancelsADragWithoutReturningTheItem) {
  EnterLevelEndingWith(R"({"type": "LWGameLose"})");
  // The drag is started by hand on the manager, with an entry placed on Room, an object that stays
  // until the clearing one frame later. IsDragging() is already false right after End(), so the
  // drag is cancelled by the ending itself and not by the loss of its object.
  auto* entry = Find("Room")->AddComponent<lockwise::DragEntryComponent>();
  auto drag = std::make_shared<lockwise::DragDataInfo>();
  drag->DragEntry = entry;
  lockwise::DragManager::SP()->StartDrag(drag);
  ASSERT_TRUE(lockwise::DragManager::SP()->IsDragging());
  End();
  EXPECT_FALSE(lockwise::DragManager::SP()->IsDragging());
}

}  // namespace
}  // namespace lwtest
