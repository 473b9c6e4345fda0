// Stage transitions: camera positions per stage, clamping, the stage
// buttons and box reasons told to the HUD, the global stage variable, the
// machine-driven variant, and the stage actions through a stage room.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/render/Camera.h"
#include "framework/events/TBEventManager.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/stage/LWStageRoom.h"
#include "lockwise/stage/LWStageTransitionBase.h"
#include "lockwise/stage/LWStageTransitionDefault.h"
#include "lockwise/stage/LWStageTransitionFsm.h"
#include "lockwise/stage/LWStageTransitionOld.h"

namespace lwtest {
namespace {

using lockwise::LWEvent;

// Fixture for the stage transitions. A test builds a transition or loads a room, drives it, and
// then reads the result from three sides: the camera's position, the global stage variable and the
// events collected in raised.
class LWStageTransitionTest : public LWSceneTest {
 protected:
  void SetUp() override {
    LWSceneTest::SetUp();
    // The y and z values are not zero on purpose of comparison: a transition that wrote a whole
    // new position instead of just x would show up in the checks on 1.5 and -20.
    camera->transform()->SetPosition({0, 1.5f, -20});
    Record(
        {LWEvent::LWUI_GameUI_UpdateStageBtn, LWEvent::LWUI_GameUI_VisbleStageBtnBox, LWEvent::ChangeStage});
  }
  // Every call creates another object named "Level", so a test that calls this in a loop has
  // several alive at once. The returned pointer is borrowed; the tests never free it.
  template <class T>
  T* Make() {
    return engine::GameObject::Create("Level")->AddComponent<T>();
  }
  engine::Vec3 CameraAt() const { return camera->transform()->position(); }
  // The variable must exist with type Int, because the lookup result is used without a null check.
  int GlobalStage() const {
    return engine::FsmGlobals::Get().Find("LWGlobalCurStage", engine::FsmVarType::Int)->GetInt();
  }
  // Takes the first argument of each button event in the order raised, so comparing with a list
  // checks the modes and the number of events in one step.
  std::vector<int> ButtonModes() const {
    std::vector<int> out;
    for (const Raised& r : RaisedOf(LWEvent::LWUI_GameUI_UpdateStageBtn)) out.push_back(r.Int(0));
    return out;
  }
  // Expects (true, 1) of every box event and returns how many there were. A wrong argument fails
  // the test but is still counted, since EXPECT does not stop the loop.
  int SwitchReasonsWithdrawn() const {
    int n = 0;
    for (const Raised& r : RaisedOf(LWEvent::LWUI_GameUI_VisbleStageBtnBox)) {
      EXPECT_TRUE(r.Bool(0));
      EXPECT_EQ(r.Int(1), 1);
      ++n;
    }
    return n;
  }
};

TEST_F(LWStageTransitionTest, CameraStandsBeforeEachStageOfTheConfiguredWidth) {
  // The positions below rest on this width. Stage n stands at (n - 1) * 8.55, so stage 3 is at
  // 17.1 and stage 2 at 8.55.
  ASSERT_FLOAT_EQ(lockwise::LWConfig::SP()->LWStageTransitionInterval(), 8.55f);
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  t->Init(1, 3);
  EXPECT_EQ(t->camera(), camera);
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
  EXPECT_EQ(t->Transform(3), 3);
  EXPECT_FLOAT_EQ(CameraAt().x, 17.1f);
  EXPECT_EQ(t->Transform(2), 2);
  EXPECT_FLOAT_EQ(CameraAt().x, 8.55f);
  EXPECT_FLOAT_EQ(CameraAt().y, 1.5f);
  EXPECT_FLOAT_EQ(CameraAt().z, -20);
}

TEST_F(LWStageTransitionTest, InitPublishesStageButtonsAndTheStage) {
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  t->Init(2, 3);
  EXPECT_EQ(t->CurStage(), 2);
  EXPECT_EQ(GlobalStage(), 2);
  // Stage 2 of 3 has a neighbour on both sides, which is mode 1.
  EXPECT_EQ(ButtonModes(), (std::vector<int>{1}));
  EXPECT_EQ(SwitchReasonsWithdrawn(), 1);
  // The box reason comes before the buttons.
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0].tag, LWEvent::LWUI_GameUI_VisbleStageBtnBox);
}

TEST_F(LWStageTransitionTest, ButtonModesFollowTheStage) {
  struct Case {
    int stage, total, mode;
  };
  // Mode 0 is the first stage, 1 a stage in between, 2 the last one. A level of a single stage is
  // first and last at once and gets -1 instead.
  const Case cases[] = {{1, 3, 0}, {2, 3, 1}, {3, 3, 2}, {1, 1, -1}, {1, 2, 0}, {2, 2, 2}};
  for (const Case& c : cases) {
    // Without this the list from ButtonModes would still hold the events of the earlier cases, and
    // the comparison with one element would fail.
    raised.clear();
    Make<lockwise::LWStageTransitionDefault>()->Init(c.stage, c.total);
    EXPECT_EQ(ButtonModes(), (std::vector<int>{c.mode})) << c.stage << " of " << c.total;
  }
}

TEST_F(LWStageTransitionTest, RequestsOutsideTheLevelAreClamped) {
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  t->Init(2, 3);
  raised.clear();
  // 5 is cut to 3, and the camera goes to 2 * 8.55 = 17.1. The clamped number is returned, not the
  // requested one.
  EXPECT_EQ(t->Transform(5), 3);
  EXPECT_FLOAT_EQ(CameraAt().x, 17.1f);
  EXPECT_EQ(GlobalStage(), 3);
  EXPECT_EQ(t->Transform(-4), 1);
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
  // 0 differs from the current stage: clamped to 1 and the transition runs again.
  EXPECT_EQ(t->Transform(0), 1);
  // One entry per call: 5 gives stage 3 and mode 2, -4 gives stage 1 and mode 0, and 0 gives stage
  // 1 and mode 0 again.
  EXPECT_EQ(ButtonModes(), (std::vector<int>{2, 0, 0}));
}

TEST_F(LWStageTransitionTest, TheSameStageChangesNothing) {
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  t->Init(2, 3);
  raised.clear();
  // Pushes the camera off its place. If Transform(2) ran the transition after all, x would jump
  // back to 8.55 and the check for -3 would fail.
  camera->transform()->SetPosition({-3, 1.5f, -20});
  EXPECT_EQ(t->Transform(2), 2);
  EXPECT_TRUE(raised.empty());
  EXPECT_FLOAT_EQ(CameraAt().x, -3);
}

TEST_F(LWStageTransitionTest, PastTheLastStageTheTransitionStillRuns) {
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  t->Init(3, 3);
  raised.clear();
  camera->transform()->SetPosition({-3, 1.5f, -20});
  // The request is compared with the current stage before it is clamped. 4 is not 3, so the
  // transition runs and then lands on 3 again, whereas a request equal to the current stage
  // returns early.
  EXPECT_EQ(t->Transform(4), 3);
  EXPECT_FLOAT_EQ(CameraAt().x, 17.1f) << "placed again";
  EXPECT_EQ(SwitchReasonsWithdrawn(), 1);
  EXPECT_EQ(ButtonModes(), (std::vector<int>{2}));
}

TEST_F(LWStageTransitionTest, StartStageZeroBecomesTheFirstStage) {
  auto* t = Make<lockwise::LWStageTransitionDefault>();
  // Init clamps the start stage as well, so the stage, the global variable and the camera all
  // agree on stage 1.
  t->Init(0, 3);
  EXPECT_EQ(t->CurStage(), 1);
  EXPECT_EQ(GlobalStage(), 1);
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
}

TEST_F(LWStageTransitionTest, OldTransitionUsesItsOwnWidth) {
  lockwise::LWConfig* config = lockwise::LWConfig::SP();
  // The config is a singleton that later tests read too, so the old width is kept here and put
  // back before the checks.
  const float configured = config->m_LWStageTransitionInterval;
  config->m_LWStageTransitionInterval = 10;
  auto* t = Make<lockwise::LWStageTransitionOld>();
  t->Init(1, 3);
  t->Transform(3);
  config->m_LWStageTransitionInterval = configured;
  // With its own 7.5 the third stage is at 2 * 7.5 = 15. Had it read the config, the camera would
  // stand at 20.
  EXPECT_FLOAT_EQ(t->Interval(), 7.5f);
  EXPECT_FLOAT_EQ(CameraAt().x, 15.0f);
}

TEST_F(LWStageTransitionTest, WithoutTheGlobalVariableTheStageIsStillTracked) {
  // A project without the variable: a fresh name stands for it being absent.
  struct NoGlobal : lockwise::LWStageTransitionDefault {
    // This override replaces the inherited init, leaving the variable pointer null. Init with a
    // capital letter is a different method and is called below as usual.
    void init() override { m_CurStageVariable = nullptr; }
  };
  auto* t = Make<NoGlobal>();
  t->Init(1, 3);
  // The global keeps values from earlier tests, so the check compares before and after rather than
  // with a fixed number.
  const int before = GlobalStage();
  EXPECT_EQ(t->Transform(2), 2);
  EXPECT_EQ(GlobalStage(), before);
  EXPECT_FLOAT_EQ(CameraAt().x, 8.55f);
}

TEST_F(LWStageTransitionTest, MachineTransitionMovesOnlyWhenTheMachineSaysSo) {
  // The two states have no transitions between them. StartStageTransform is therefore entered by
  // its name, and a machine used with this component must have a state called exactly that.
  ASSERT_TRUE(LoadObject("Level", R"({"type": "Fsm", "states": [{"name": "Idle"},
    {"name": "StartStageTransform"}]}, {"type": "LWStageTransitionFsm"})")
                  .ok());
  Frames(1);
  auto* t = Find("Level")->GetComponent<lockwise::LWStageTransitionFsm>();
  t->Init(1, 3);
  EXPECT_EQ(ButtonModes(), (std::vector<int>{0}));
  raised.clear();

  // In this variant Transform updates the stage number and the global and switches the machine's
  // state. Moving the camera and telling the HUD is left to TransformMiddle.
  EXPECT_EQ(t->Transform(2), 2);
  EXPECT_EQ(StateOf("Level"), "StartStageTransform");
  EXPECT_EQ(GlobalStage(), 2);
  EXPECT_FLOAT_EQ(CameraAt().x, 0) << "the camera waits";
  EXPECT_TRUE(raised.empty()) << "the stage buttons keep their old state";

  // The state has no actions in this scene, so the test makes the call that finishes the move.
  t->TransformMiddle();
  EXPECT_FLOAT_EQ(CameraAt().x, 8.55f);
  EXPECT_EQ(ButtonModes(), (std::vector<int>{1}));
  EXPECT_EQ(SwitchReasonsWithdrawn(), 1);
}

// ---- The stage actions, through a stage room.

std::string RoomScene(int cur, int total) {
  // Each event leads from Idle into a state with one action, and FINISHED leads back. Events are
  // answered in Idle alone. The two numbers are pasted in unchecked, so tests can also build rooms
  // that must be refused.
  return R"({"objects": [{"name": "Level", "components": [
    {"type": "LWStageRoom", "m_CurStage": )" +
         std::to_string(cur) + R"(, "m_TotalStage": )" + std::to_string(total) + R"(},
    {"type": "Fsm", "events": ["GO", "HIDE", "SHOW"], "states": [
      {"name": "Idle", "transitions": {"GO": "Set", "HIDE": "Hide", "SHOW": "Show"}},
      {"name": "Set", "actions": [{"type": "LWSetStage", "Stage": 2}], "transitions": {"FINISHED": "Idle"}},
      {"name": "Hide", "actions": [{"type": "LWCameraVisbleStageBox", "Visble": false}],
       "transitions": {"FINISHED": "Idle"}},
      {"name": "Show", "actions": [{"type": "LWCameraVisbleStageBox", "Visble": true}],
       "transitions": {"FINISHED": "Idle"}}]}]}]})";
}

TEST_F(LWStageTransitionTest, SetStageMovesAThreeStageLevelToStageTwoFromAnyStage) {
  // Starting at 2 matters too: the action still raises its event although the room is already
  // there.
  for (int from : {1, 2, 3}) {
    SCOPED_TRACE(from);
    raised.clear();
    ASSERT_TRUE(Load(RoomScene(from, 3)).ok());
    Frames(1);
    auto* room = Find("Level")->GetComponent<lockwise::LWStageRoom>();
    ASSERT_EQ(room->m_CurStage, from);
    FsmOn("Level")->SendEvent("GO");
    const auto changes = RaisedOf(LWEvent::ChangeStage);
    ASSERT_EQ(changes.size(), 1u);
    // A first argument of 0 means that the second one is an absolute stage; any other first
    // argument is a step relative to the current stage.
    EXPECT_EQ(changes[0].Int(0), 0);
    EXPECT_EQ(changes[0].Int(1), 2);
    EXPECT_EQ(room->m_CurStage, 2);
    EXPECT_FLOAT_EQ(CameraAt().x, 8.55f);
    EXPECT_EQ(GlobalStage(), 2);
    EXPECT_EQ(StateOf("Level"), "Idle") << "finished";
    // The old room has to be gone before the next round, or Find("Level") could return it and it
    // would answer ChangeStage as well.
    engine::World::Get().Destroy(Find("Level"));
    Frames(1);
  }
}

TEST_F(LWStageTransitionTest, CameraVisbleStageBoxUsesTheScriptReason) {
  ASSERT_TRUE(Load(RoomScene(1, 3)).ok());
  Frames(1);
  raised.clear();
  FsmOn("Level")->SendEvent("HIDE");
  FsmOn("Level")->SendEvent("SHOW");
  const auto box = RaisedOf(LWEvent::LWUI_GameUI_VisbleStageBtnBox);
  ASSERT_EQ(box.size(), 2u);
  // The action uses reason 2 for both hiding and showing, while the transition withdraws reason 1,
  // so the two do not cancel each other.
  EXPECT_FALSE(box[0].Bool(0));
  EXPECT_EQ(box[0].Int(1), 2);
  EXPECT_TRUE(box[1].Bool(0));
  EXPECT_EQ(box[1].Int(1), 2);
}

TEST_F(LWStageTransitionTest, StageRoomTurnsStepsAndAbsoluteStagesIntoTransforms) {
  ASSERT_TRUE(Load(RoomScene(3, 3)).ok());
  Frames(1);
  auto* room = Find("Level")->GetComponent<lockwise::LWStageRoom>();
  ASSERT_NE(room->transition(), nullptr) << "the default transition is added";
  Tamber::TBEventManager* events = Tamber::TBEventManager::SP();
  // One step on from stage 3 of 3 asks for 4 and stays at 3. The step of -1 then gives 2, and the
  // absolute stage 0 after it is clamped to 1.
  events->ExecuteEvent(LWEvent::ChangeStage, {std::any(1)});
  EXPECT_EQ(room->m_CurStage, 3);
  events->ExecuteEvent(LWEvent::ChangeStage, {std::any(-1)});
  EXPECT_EQ(room->m_CurStage, 2);
  events->ExecuteEvent(LWEvent::ChangeStage, {std::any(0), std::any(0)});
  EXPECT_EQ(room->m_CurStage, 1);
  events->ExecuteEvent(LWEvent::ChangeStage, {std::string("3")});  // not a stage change
  EXPECT_EQ(room->m_CurStage, 1);
}

TEST_F(LWStageTransitionTest, StageRoomRefusesStagesOutsideItsCount) {
  struct Case {
    int cur, total;
    const char* field;
    const char* problem;
  };
  // In the last two rows stage 1 is outside the count as well, yet the message names m_TotalStage:
  // the count is checked before the current stage.
  const Case cases[] = {
      {0, 3, "field 'LWStageRoom.m_CurStage'", "stage 0 is outside 1..3"},
      {4, 3, "field 'LWStageRoom.m_CurStage'", "stage 4 is outside 1..3"},
      {1, 0, "field 'LWStageRoom.m_TotalStage'", "at least 1 stage, got 0"},
      {1, -2, "field 'LWStageRoom.m_TotalStage'", "at least 1 stage, got -2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cur) + " of " + std::to_string(c.total));
    const engine::Status s = Load(RoomScene(c.cur, c.total));
    ASSERT_FALSE(s.ok());
    EXPECT_THAT(s.message(),
                ::testing::HasSubstr("test.scene.json: object 'Level': " + std::string(c.field)));
    EXPECT_THAT(s.message(), ::testing::HasSubstr(c.problem));
  }
}

TEST_F(LWStageTransitionTest, OneStageRoomIgnoresChangeStage) {
  ASSERT_TRUE(Load(RoomScene(1, 1)).ok());
  Frames(1);
  auto* room = Find("Level")->GetComponent<lockwise::LWStageRoom>();
  EXPECT_EQ(ButtonModes(), (std::vector<int>{-1}));
  // Asks for absolute stage 2. With a single stage neither the room's number nor the camera may
  // change.
  Tamber::TBEventManager::SP()->ExecuteEvent(LWEvent::ChangeStage, {std::any(0), std::any(2)});
  EXPECT_EQ(room->m_CurStage, 1);
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
}

}  // namespace
}  // namespace lwtest
