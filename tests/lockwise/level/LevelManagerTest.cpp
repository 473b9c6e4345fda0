// The level manager over the real director: which scene each operation
// loads, the current level it keeps, the level-over callbacks and the win
// recorded in the progress.

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "framework/events/TBEventManager.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/schedule/TBExecuteMgr.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/level/LevelToInt.h"
#include "lockwise/level/LevelTransitionSceneCommand.h"
#include "lockwise/progress/LWExecuteTag.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/LevelVoCfgMgr.h"

namespace lwtest {
namespace {

using lockwise::LevelManager;

// Two chained levels: t1 names t2 as its next, and t2 is the last one, so NextLevel loads a scene
// from t1 and ends in the callbacks from t2.
constexpr const char* kLevels = R"([
  {"ID": "t1", "Path": "LevelOne", "Order": 0, "AnswerID": 1, "NextID": "t2"},
  {"ID": "t2", "Path": "LevelTwo", "Order": 1, "AnswerID": 2, "NextID": ""}
])";

class LevelManagerTest : public LWSceneTest {
 protected:
  void SetUp() override {
    LWSceneTest::SetUp();
    // Each scene holds one object named after it, such as "LevelOneMarker" in LevelOne. The files
    // have to exist before a test asks for a load.
    for (const char* name : {"LevelOne", "LevelTwo", "StageScene", "Passage"})
      WriteScene(name, std::string(R"({"objects": [{"name": ")") + name + R"(Marker", "components": []}]})");
    ASSERT_TRUE(lockwise::LevelVoCfgMgr::SP()->Init(kLevels));
    Tamber::TBExecuteMgr::SP()->Init(lockwise::LWExecuteTag::TagMaxNum);
    lockwise::LWUserDataManager::SP()->Init();
    // With nullptr there is no transition command, so CreateLevel goes straight to the level's own
    // scene. The transition test calls Init again with a command.
    LevelManager::SP()->Init(nullptr);
  }
  // The scene active after the frame that applies a requested load.
  std::string Scene() {
    // A requested load takes effect in the next frame, so reading the name without this step would
    // give the scene being left. Tests also call Scene() for the frame alone and drop the name.
    Frames(1);
    return engine::World::Get().activeScene()->name();
  }
  void AttachOver() {
    // The handle is built from the address of onOver. Building it again from the same member gives
    // a handle that Remove matches, which is how the detach test takes the callback out.
    LevelManager::SP()->LevelOverAction.Add(LevelManager::LevelOverHandle::FromObject(&onOver));
  }

  savetest::SaveTestFolder folder;
  int overCalls = 0;
  std::function<void()> onOver = [this] { ++overCalls; };
};

TEST_F(LevelManagerTest, CreateLevelLoadsTheLevelsSceneAndKeepsACopyOfItsRecord) {
  EXPECT_EQ(LevelManager::SP()->CurLevelVo(), nullptr);
  LevelManager::SP()->CreateLevel("t1");
  EXPECT_EQ(Scene(), "LevelOne");
  const lockwise::LevelVo* cur = LevelManager::SP()->CurLevelVo();
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(cur->ID, "t1");
  // Compares addresses, not contents: the ID is the same "t1", but the manager's record is a
  // separate object from the one the table returns.
  EXPECT_NE(cur, lockwise::LevelVoCfgMgr::SP()->GetConfig("t1")) << "a copy, not the table's record";
}

TEST_F(LevelManagerTest, AnUnknownLevelIsRefusedAndTheCurrentOneStays) {
  LevelManager::SP()->CreateLevel("t1");
  Scene();
  LevelManager::SP()->CreateLevel("t9");
  // Scene() runs a frame, so a load wrongly requested for "t9" would have been applied by now.
  EXPECT_EQ(Scene(), "LevelOne");
  EXPECT_EQ(LevelManager::SP()->CurLevelVo()->ID, "t1");
  EXPECT_THAT(LogLines(), ::testing::Contains(::testing::HasSubstr("no level \"t9\"")));
}

TEST_F(LevelManagerTest, ResetLevelLoadsTheSameSceneAgainAndKeepsTheLevel) {
  LevelManager::SP()->CreateLevel("t1");
  Scene();
  // The scene's name is "LevelOne" before and after a reset and proves nothing by itself. Renaming
  // the marker in the running scene does: the old name can only be found again if the objects were
  // built anew.
  engine::World::Get().Find("LevelOneMarker")->SetName("Played");
  LevelManager::SP()->ResetLevel();
  EXPECT_EQ(Scene(), "LevelOne");
  EXPECT_NE(engine::World::Get().Find("LevelOneMarker"), nullptr) << "loaded afresh";
  EXPECT_EQ(LevelManager::SP()->CurLevelVo()->ID, "t1");
}

TEST_F(LevelManagerTest, NextLevelFollowsNextIdOrCallsTheLevelOverCallbacks) {
  struct Case {
    const char* from;
    bool attached;
    const char* scene;
    const char* level;
    int overCalls;
  };
  // From t1 the next level loads whether or not a callback is attached, and the callback stays
  // silent. From t2 scene and level stay as they are, and the callback runs once if attached; with
  // none attached the call does nothing.
  const Case cases[] = {
      {"t1", true, "LevelTwo", "t2", 0},
      {"t1", false, "LevelTwo", "t2", 0},
      {"t2", true, "LevelTwo", "t2", 1},
      {"t2", false, "LevelTwo", "t2", 0},
  };
  for (const Case& c : cases) {
    // The rows share one fixture and one manager. Without clearing both, the callback attached for
    // the first row would still be there in the second, which expects none, and counts would add
    // up.
    overCalls = 0;
    LevelManager::SP()->LevelOverAction.Clear();
    if (c.attached) AttachOver();
    LevelManager::SP()->CreateLevel(c.from);
    Scene();
    LevelManager::SP()->NextLevel();
    EXPECT_EQ(Scene(), c.scene) << c.from << " attached " << c.attached;
    EXPECT_EQ(LevelManager::SP()->CurLevelVo()->ID, c.level) << c.from;
    EXPECT_EQ(overCalls, c.overCalls) << c.from << " attached " << c.attached;
  }
}

TEST_F(LevelManagerTest, ADetachedLevelOverCallbackIsNotCalled) {
  AttachOver();
  LevelManager::SP()->LevelOverAction.Remove(LevelManager::LevelOverHandle::FromObject(&onOver));
  LevelManager::SP()->CreateLevel("t2");
  Scene();
  LevelManager::SP()->NextLevel();
  EXPECT_EQ(overCalls, 0);
  EXPECT_EQ(Scene(), "LevelTwo");
}

TEST_F(LevelManagerTest, BackLevelSceneLoadsTheLevelSelection) {
  LevelManager::SP()->CreateLevel("t1");
  Scene();
  LevelManager::SP()->BackLevelScene();
  EXPECT_EQ(Scene(), "StageScene");
}

TEST_F(LevelManagerTest, ATransitionCommandGoesThroughItsSceneFirst) {
  LevelManager::SP()->Init(std::make_unique<lockwise::LevelTransitionSceneCommand>("Passage"));
  // With a command set, CreateLevel stops in "Passage", and it takes LoadLevel to go on to the
  // level's scene. ResetLevel further down reaches LevelTwo within one frame, without a stop in
  // between.
  LevelManager::SP()->CreateLevel("t2");
  EXPECT_EQ(Scene(), "Passage");
  LevelManager::SP()->LoadLevel();
  EXPECT_EQ(Scene(), "LevelTwo");
  LevelManager::SP()->ResetLevel();
  EXPECT_EQ(Scene(), "LevelTwo");
}

TEST_F(LevelManagerTest, LevelWinFinishesTheCurrentLevelAndSavesInTheNextFrame) {
  lockwise::LWUserDataManager* progress = lockwise::LWUserDataManager::SP();
  LevelManager::SP()->CreateLevel("t1");
  Scene();
  Tamber::TBEventManager::SP()->ExecuteEvent(lockwise::LWEvent::LevelWin);
  // The event is handled inside ExecuteEvent: the won level goes to 2 and the one after it to 1 at
  // once. Only the saving waits, as a raised tag that the next frame carries out and lowers.
  EXPECT_EQ(progress->GetLevelData("t1")->Type, 2);
  EXPECT_EQ(progress->GetLevelData("t2")->Type, 1);
  EXPECT_TRUE(Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData));
  Frames(1);
  EXPECT_FALSE(Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData));
}

TEST_F(LevelManagerTest, LevelWinBeforeAnyLevelChangesNothing) {
  Tamber::TBEventManager::SP()->ExecuteEvent(lockwise::LWEvent::LevelWin);
  // Fresh progress already has t1 at 1, so 1 here means that the event left it alone.
  EXPECT_EQ(lockwise::LWUserDataManager::SP()->GetLevelData("t1")->Type, 1);
  EXPECT_FALSE(Tamber::TBExecuteMgr::SP()->IsRaised(lockwise::LWExecuteTag::SaveUserData));
}

TEST(LevelToIntTest, ReadsTheNumberAfterTheFirstCharacter) {
  struct Case {
    const char* id;
    std::optional<int> number;
  };
  // The first character is skipped whatever it is ("x105" gives 105), and the whole rest must be
  // digits. "s1a" is not cut down to 1, a sign as in "s-3" is refused, and an id with nothing
  // after its first character gives no number.
  const Case cases[] = {{"s12", 12},
                        {"s7", 7},
                        {"s0", 0},
                        {"x105", 105},
                        {"s", std::nullopt},
                        {"", std::nullopt},
                        {"sx", std::nullopt},
                        {"s1a", std::nullopt},
                        {"s-3", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(lockwise::LevelToInt::onLevelToInt(c.id), c.number) << c.id;
}

}  // namespace
}  // namespace lwtest
