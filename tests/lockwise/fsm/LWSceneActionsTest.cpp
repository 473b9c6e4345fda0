// The general scene actions: restart on re-enable cleared, switching other
// machines, touch bans, delayed destroys, flat distances and events turned
// into state changes.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "widgets/input/TBInputModule.h"

namespace lwtest {
namespace {

using lockwise::LWEvent;

// The tests load small JSON scenes whose machines hold the action under test, step a frame so the
// machines start and enter their first states, and then read states, variables and objects. A
// FINISHED transition serves as the usual probe: arriving in the next state means the action
// ended, staying means it still runs. Events sent by a test take effect inside the call, whereas
// loading, enabling and destroying are followed by a frame before the result is read. Tests that
// loop over cases destroy their object each time, so the next one can reuse its name.
class LWSceneActionsTest : public LWSceneTest {};

// ---- LWInitState

TEST_F(LWSceneActionsTest, InitStateKeepsTheMachineInItsStateAcrossReEnabling) {
  struct Case {
    const char* firstActions;
    const char* stateAfterReEnable;
  };
  // The same machine runs with and without the action. The second row shows that a plain machine
  // goes back to "A", so "B" in the first row is the action's doing.
  const Case cases[] = {
      {R"([{"type": "LWInitState"}])", "B"}, {"[]", "A"},  // without it the machine restarts
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LoadObject("Box", std::string(R"({"type": "Fsm", "events": ["GO"], "states": [
      {"name": "A", "actions": )") + c.firstActions +
                                      R"(, "transitions": {"GO": "B"}}, {"name": "B"}]})")
                    .ok());
    Frames(1);
    // The machine has to leave its start state first; otherwise restarting and staying would both
    // show "A".
    FsmOn("Box")->SendEvent("GO");
    ASSERT_EQ(StateOf("Box"), "B");
    engine::GameObject* box = Find("Box");
    // A frame is stepped while the object is off and another after it is back on, so the machine
    // goes through both changes.
    box->SetActive(false);
    Frames(1);
    box->SetActive(true);
    Frames(1);
    EXPECT_EQ(StateOf("Box"), c.stateAfterReEnable) << c.firstActions;
    engine::World::Get().Destroy(Find("Box"));
    Frames(1);
  }
}

TEST_F(LWSceneActionsTest, InitStateFinishesOnEnter) {
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "states": [
    {"name": "A", "actions": [{"type": "LWInitState"}], "transitions": {"FINISHED": "B"}}, {"name": "B"}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "B");
  // The action works by clearing this flag on its machine. It stays cleared after the state has
  // been left, so "A" needs to run only once.
  EXPECT_FALSE(FsmOn("Box")->restartOnEnable());
}

// ---- LWFsmChangeState

TEST_F(LWSceneActionsTest, FsmChangeStateMovesTheNamedMachineAndFinishes) {
  // The lamp has no events or transitions, so "On" can only come from the other machine. The
  // switch goes to "Done" on FINISHED, which shows that the action does not wait for the lamp.
  ASSERT_TRUE(Load(R"({"objects": [
    {"id": "lamp", "name": "Lamp", "components": [{"type": "Fsm", "name": "Lamp",
      "states": [{"name": "Off"}, {"name": "On"}]}]},
    {"name": "Switch", "components": [{"type": "Fsm", "states": [
      {"name": "Flip", "actions": [{"type": "LWFsmChangeState",
        "FsmComponent": {"ref": "lamp", "component": "Fsm"}, "StateName": "On"}],
       "transitions": {"FINISHED": "Done"}},
      {"name": "Done"}]}]}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(StateOf("Lamp"), "On");
  EXPECT_EQ(StateOf("Switch"), "Done");
}

TEST_F(LWSceneActionsTest, FsmChangeStateOnAMachineNotStartedSetsWhereItStarts) {
  // The lamp is loaded inactive, so its machine has not started when the switch acts on it.
  ASSERT_TRUE(Load(R"({"objects": [
    {"id": "lamp", "name": "Lamp", "active": false, "components": [{"type": "Fsm",
      "states": [{"name": "Off"}, {"name": "On"}]}]},
    {"name": "Switch", "components": [{"type": "Fsm", "states": [{"name": "Flip", "actions": [
      {"type": "LWFsmChangeState", "FsmComponent": {"ref": "lamp", "component": "Fsm"}, "StateName": "On"}]}]}]}
  ]})")
                  .ok());
  Frames(1);
  // Find skips inactive objects; reach the lamp through the scene's roots.
  engine::Fsm* lampFsm = nullptr;
  for (engine::GameObject* root : engine::World::Get().activeScene()->GetRootGameObjects())
    if (root->name() == "Lamp") lampFsm = engine::Fsm::FindOn(*root, "");
  // Stops here if the lamp was not among the roots, since the pointer is used unchecked below.
  ASSERT_NE(lampFsm, nullptr);
  EXPECT_FALSE(lampFsm->started());
  // Activating the object starts its machine, which now begins in "On" instead of its first state
  // "Off".
  lampFsm->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(lampFsm->activeStateName(), "On");
}

TEST_F(LWSceneActionsTest, FsmChangeStateWithoutAMachineStillFinishes) {
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "states": [
    {"name": "A", "actions": [{"type": "LWFsmChangeState", "StateName": "B"}], "transitions": {"FINISHED": "B"}},
    {"name": "B"}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "B");
}

// ---- LWTouchBan

TEST_F(LWSceneActionsTest, TouchBanLocalOrGlobal) {
  // The first pair is what the action is given; the other fields are what must hold after it ran.
  struct Case {
    bool global, ban;
    bool moduleBan, raycasterOn;
    int touchEvents;  // "GameTouchBan" raised
  };
  // A local ban works on the camera's raycaster and raises the event, leaving the module alone. A
  // global one sets the module's ban, leaves the raycaster on and raises nothing. The second and
  // fourth rows lift the ban in the same two ways.
  const Case cases[] = {
      {false, true, false, false, 1},
      {false, false, false, true, 1},
      {true, true, true, true, 0},
      {true, false, false, true, 0},
  };
  // Recording has to start before the first case, or its event would be missed.
  Record({LWEvent::GameTouchBan});
  auto* raycaster = camera->gameObject()->GetComponent<engine::Physics2DRaycaster>();
  ASSERT_NE(raycaster, nullptr);
  for (const Case& c : cases) {
    // Each case starts from no ban, an enabled raycaster and an empty event list, so a ban from
    // the row before cannot pass for this one's result.
    raised.clear();
    module->SetBan(false);
    raycaster->SetEnabled(true);
    ASSERT_TRUE(LoadObject("Ban", std::string(R"({"type": "Fsm", "states": [{"name": "A", "actions": [
      {"type": "LWTouchBan", "IsGlobal": )") +
                                      (c.global ? "true" : "false") + R"(, "Ban": )" +
                                      (c.ban ? "true" : "false") +
                                      R"(}], "transitions": {"FINISHED": "B"}}, {"name": "B"}]})")
                    .ok());
    Frames(1);
    SCOPED_TRACE(std::string("global ") + (c.global ? "true" : "false") + ", ban " +
                 (c.ban ? "true" : "false"));
    EXPECT_EQ(StateOf("Ban"), "B") << "finishes";
    EXPECT_EQ(module->Ban(), c.moduleBan);
    EXPECT_EQ(raycaster->enabled(), c.raycasterOn);
    const auto events = RaisedOf(LWEvent::GameTouchBan);
    // An assertion, because the block below reads the first event of the list.
    ASSERT_EQ(static_cast<int>(events.size()), c.touchEvents);
    if (!events.empty()) {
      // The event carries whether touches are allowed, the opposite of the action's Ban: banning
      // sends false, lifting the ban sends true.
      EXPECT_EQ(events[0].Bool(0), !c.ban) << "touches allowed";
    }
    engine::World::Get().Destroy(Find("Ban"));
    Frames(1);
  }
  module->SetBan(false);
}

TEST_F(LWSceneActionsTest, LocalTouchBanStopsTapsOnSceneObjects) {
  // The target goes back to "Listen" after each hit, so a tap that does not count was stopped on
  // its way and not ignored by the machine. The ban machine likewise returns to "Idle", ready for
  // the next event.
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "Target", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
      {"type": "Fsm", "name": "Target", "events": ["CLICK"], "variables": [{"name": "n", "type": "int"}],
       "states": [{"name": "Listen", "actions": [{"type": "LWClickEvent", "Event": "CLICK"}],
                   "transitions": {"CLICK": "Hit"}},
                  {"name": "Hit", "actions": [{"type": "IntAdd", "intVariable": {"var": "n"}, "add": 1}],
                   "transitions": {"FINISHED": "Listen"}}]}]},
    {"name": "Ban", "components": [{"type": "Fsm", "events": ["BAN", "ALLOW"], "states": [
      {"name": "Idle", "transitions": {"BAN": "Banned", "ALLOW": "Allowed"}},
      {"name": "Banned", "actions": [{"type": "LWTouchBan", "Ban": true}], "transitions": {"FINISHED": "Idle"}},
      {"name": "Allowed", "actions": [{"type": "LWTouchBan", "Ban": false}], "transitions": {"FINISHED": "Idle"}}]}]}
  ]})")
                  .ok());
  Frames(1);
  // Reads the counter afresh on each call: 1 after the first tap, still 1 under the ban, 2 once it
  // is lifted.
  auto n = [&] { return FsmOn("Target", "Target")->FindVariable("n")->GetInt(); };
  Tap({0, 0, 0});
  ASSERT_EQ(n(), 1);
  // The state change runs the action within this call, so the ban is in force before the tap
  // below.
  FsmOn("Ban")->SendEvent("BAN");
  Tap({0, 0, 0});
  EXPECT_EQ(n(), 1);
  FsmOn("Ban")->SendEvent("ALLOW");
  Tap({0, 0, 0});
  EXPECT_EQ(n(), 2);
}

// ---- LWDestroySelf

TEST_F(LWSceneActionsTest, DestroySelfWithADelayFinishesAtOnceAndDestroysLater) {
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "states": [
    {"name": "A", "actions": [{"type": "LWDestroySelf", "delay": 0.5}], "transitions": {"FINISHED": "B"}},
    {"name": "B"}]})")
                  .ok());
  Frames(1);
  // A Ref turns false when its object is destroyed, so it can still be tested afterwards, where a
  // raw pointer would dangle.
  engine::Ref<engine::GameObject> box = Find("Box");
  EXPECT_EQ(StateOf("Box"), "B") << "finished at once";
  // The two waits bracket the delay of 0.5 s: 0.4 s is too early, and 0.15 s more makes 0.55 s.
  Seconds(0.4f);
  EXPECT_TRUE(box) << "still there after 0.4 s";
  Seconds(0.15f);
  EXPECT_FALSE(box) << "gone after 0.55 s";
}

TEST_F(LWSceneActionsTest, DestroySelfWithoutDelayDestroysInTheSameFrame) {
  ASSERT_TRUE(
      LoadObject("Box",
                 R"({"type": "Fsm", "states": [{"name": "A", "actions": [{"type": "LWDestroySelf"}]}]})")
          .ok());
  // Taken before the frame, because the action runs and destroys the object within that same
  // frame.
  engine::Ref<engine::GameObject> box = Find("Box");
  Frames(1);
  EXPECT_FALSE(box);
}

TEST_F(LWSceneActionsTest, DestroySelfOfAnotherObjectSurvivesLeavingTheState) {
  // The action sits in one object and destroys another, so the crate's end can be told apart from
  // the machine's own.
  ASSERT_TRUE(Load(R"({"objects": [
    {"id": "crate", "name": "Crate"},
    {"name": "Box", "components": [{"type": "Fsm", "events": ["GO"], "states": [
      {"name": "A", "actions": [{"type": "LWDestroySelf", "targetObject": {"ref": "crate"}, "delay": 0.25}],
       "transitions": {"GO": "B"}},
      {"name": "B"}]}]}]})")
                  .ok());
  Frames(1);
  engine::Ref<engine::GameObject> crate = Find("Crate");
  // Leaves the state long before the 0.25 s are over. The countdown must not depend on the action
  // staying active.
  FsmOn("Box")->SendEvent("GO");
  engine::World::Get().Destroy(Find("Box"));  // the machine that asked is gone too
  // 0.3 s is just past the delay, with neither the state nor its machine left to carry it out.
  Seconds(0.3f);
  EXPECT_FALSE(crate);
}

TEST_F(LWSceneActionsTest, DestroySelfOfNoObjectStillFinishes) {
  // The null target is written out to show that it does not mean the machine's own object.
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "states": [
    {"name": "A", "actions": [{"type": "LWDestroySelf", "targetObject": null, "delay": 1}],
     "transitions": {"FINISHED": "B"}}, {"name": "B"}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(StateOf("Box"), "B");
  // Waits beyond the delay of 1 s, so a destroy scheduled by mistake would have taken the box by
  // now.
  Seconds(1.1f);
  EXPECT_NE(Find("Box"), nullptr);
}

// ---- LWVector2Distance

TEST_F(LWSceneActionsTest, Vector2DistanceIgnoresZ) {
  // The points differ by 3 in x and 4 in y, which gives 5. With the z difference of 7 it would be
  // about 8.6. The result starts at -1, so a distance that was never stored would not look like a
  // valid one.
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "variables": [
      {"name": "a", "type": "vector3", "value": [0, 0, 5]}, {"name": "b", "type": "vector3", "value": [3, 4, -2]},
      {"name": "d", "type": "float", "value": -1}],
    "states": [{"name": "A", "actions": [{"type": "LWVector2Distance", "oneVariable": {"var": "a"},
      "towVariable": {"var": "b"}, "storeDistance": {"var": "d"}}], "transitions": {"FINISHED": "B"}},
      {"name": "B"}]})")
                  .ok());
  Frames(1);
  EXPECT_FLOAT_EQ(FsmOn("Box")->FindVariable("d")->GetFloat(), 5.0f);
  EXPECT_EQ(StateOf("Box"), "B") << "finishes without everyFrame";
}

TEST_F(LWSceneActionsTest, Vector2DistanceEveryFrameFollowsTheVariables) {
  // One end is a variable and the other a literal vector, so both ways of giving a point are
  // covered. From the default (0, 0) to (6, 8) the distance is 10, whatever the z of 100.
  ASSERT_TRUE(LoadObject("Box", R"({"type": "Fsm", "variables": [
      {"name": "a", "type": "vector3"}, {"name": "d", "type": "float"}],
    "states": [{"name": "A", "actions": [{"type": "LWVector2Distance", "oneVariable": {"var": "a"},
      "towVariable": [6, 8, 100], "storeDistance": {"var": "d"}, "everyFrame": true}],
      "transitions": {"FINISHED": "B"}}, {"name": "B"}]})")
                  .ok());
  Frames(1);
  engine::Fsm* fsm = FsmOn("Box");
  EXPECT_FLOAT_EQ(fsm->FindVariable("d")->GetFloat(), 10.0f);
  // Moving the first point to (6, 5) leaves only 3 in y. The new value appears after the next
  // frame, when the action computes again.
  fsm->FindVariable("a")->SetVector3({6, 5, -3});
  Frames(1);
  EXPECT_FLOAT_EQ(fsm->FindVariable("d")->GetFloat(), 3.0f);
  // With everyFrame the action does not finish, so the FINISHED transition to "B" is not taken.
  EXPECT_EQ(StateOf("Box"), "A");
}

// ---- LWAnimatorEventToState

std::string EventToStateScene(bool eat, const std::string& listened, bool withMachine = true) {
  // Builds a door and a machine that listens for one event. "Playing" has its own transitions for
  // "land" and "other", so its state afterwards tells whether an event was consumed or passed on.
  // Without withMachine the FsmComponent key is left out entirely. `listened` is pasted in
  // unescaped, so it must be a plain event name.
  return std::string(R"({"objects": [
    {"id": "door", "name": "Door", "components": [{"type": "Fsm", "name": "Door",
      "states": [{"name": "Shut"}, {"name": "Open"}]}]},
    {"name": "Anim", "components": [{"type": "Fsm", "events": ["land", "other"], "states": [
      {"name": "Playing", "actions": [{"type": "LWAnimatorEventToState", )") +
         (withMachine ? R"("FsmComponent": {"ref": "door", "component": "Fsm"}, )" : "") +
         R"("StateName": "Open", "listenerEvent": ")" + listened + R"(", "eatEvents": )" +
         (eat ? "true" : "false") +
         R"(}], "transitions": {"land": "Landed", "other": "Other"}},
      {"name": "Landed"}, {"name": "Other"}]}]}]})";
}

TEST_F(LWSceneActionsTest, EventToStateEatingTheEventKeepsTheOwnState) {
  ASSERT_TRUE(Load(EventToStateScene(true, "land")).ok());
  Frames(1);
  // The action sees the event before the machine's own transitions do. Eating it opens the door
  // and leaves the "land" transition untaken.
  FsmOn("Anim")->SendEvent("land");
  EXPECT_EQ(StateOf("Door"), "Open");
  EXPECT_EQ(StateOf("Anim"), "Playing");
}

TEST_F(LWSceneActionsTest, EventToStateWithoutEatingLetsTheOwnTransitionRun) {
  ASSERT_TRUE(Load(EventToStateScene(false, "land")).ok());
  Frames(1);
  // The same event does both jobs here: it opens the door and then moves the machine to "Landed".
  FsmOn("Anim")->SendEvent("land");
  EXPECT_EQ(StateOf("Door"), "Open");
  EXPECT_EQ(StateOf("Anim"), "Landed");
}

TEST_F(LWSceneActionsTest, EventToStateIgnoresOtherEventsAndNeverFinishes) {
  ASSERT_TRUE(Load(EventToStateScene(true, "land")).ok());
  Frames(3);
  EXPECT_EQ(StateOf("Anim"), "Playing") << "no FINISHED";
  // eatEvents covers only the event listened for, so "other" passes through to its transition even
  // though eating is on.
  FsmOn("Anim")->SendEvent("other");
  EXPECT_EQ(StateOf("Door"), "Shut");
  EXPECT_EQ(StateOf("Anim"), "Other");
}

TEST_F(LWSceneActionsTest, EventToStateWithoutAMachineConsumesNothing) {
  ASSERT_TRUE(Load(EventToStateScene(true, "land", false)).ok());
  Frames(1);
  FsmOn("Anim")->SendEvent("land");
  EXPECT_EQ(StateOf("Door"), "Shut");
  // Eating is on, but with no machine to switch the event is left to the own transition. Had it
  // been consumed anyway, the state would still be "Playing".
  EXPECT_EQ(StateOf("Anim"), "Landed");
}

}  // namespace
}  // namespace lwtest
