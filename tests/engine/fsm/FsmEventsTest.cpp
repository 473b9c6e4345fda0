// Events between machines, event targets and delayed events.

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Sends HIT from one machine to different targets and checks exactly which machines moved to
// "Got". LoadTargets builds the scene around the event target under test and triggers the sender;
// Got then turns the resulting states into one string. Comparing that whole string also proves
// that no other listed machine was reached. Further down, a second fixture uses a single machine
// with a half-second delay to check how waiting events follow game time, state changes and
// restarts.
class FsmEventsTest : public fsmtest::FsmTest {
 protected:
  // Sender (one machine with a SendEvent in state "Send", entered on GO) and
  // three receivers: R1 with machines "Main" and "Other", R2 with "Main" and
  // a child R2/Kid with "Main". Every receiver machine moves to "Got" on HIT.
  void LoadTargets(const std::string& eventTarget) {
    // NAME is a placeholder that `named` replaces. The search is case-sensitive, so the "name"
    // keys stay untouched.
    const std::string receiver = R"({ "type": "Fsm", "name": "NAME", "events": ["HIT"],
        "states": [ { "name": "Idle", "transitions": { "HIT": "Got" } }, { "name": "Got" } ] })";
    auto named = [&](const std::string& n) {
      std::string r = receiver;
      r.replace(r.find("NAME"), 4, n);
      return r;
    };
    // `eventTarget` is inserted as raw JSON, so a plain word must bring its own quotes, as in
    // R"("self")". The sender also reacts to HIT, both in "Idle" and in "Send", so an event that
    // reaches it becomes visible.
    ASSERT_TRUE(Load(R"({ "objects": [
      { "id": "s", "name": "Sender", "components": [
        { "type": "Fsm", "name": "Main", "events": ["GO", "HIT"], "states": [
          { "name": "Idle", "transitions": { "GO": "Send", "HIT": "Got" } },
          { "name": "Send", "actions": [ { "type": "SendEvent", "sendEvent": "HIT", "eventTarget": )" +
                     eventTarget + R"( } ],
            "transitions": { "HIT": "Got" } },
          { "name": "Got" } ] } ] },
      { "id": "r1", "name": "R1", "components": [ )" +
                     named("Main") + "," + named("Other") + R"( ] },
      { "id": "r2", "name": "R2", "components": [ )" +
                     named("Main") + R"( ],
        "children": [ { "name": "Kid", "components": [ )" +
                     named("Main") + R"( ] } ] }
    ] })")
                    .ok());
    // The frame lets the machines enter "Idle" before GO arrives. Tests read Got() without running
    // another frame, so an undelayed HIT must be delivered within this SendEvent call.
    Frames(1);
    FsmOn("Sender")->SendEvent("GO");
  }
  // Names come in a fixed order with a space after each one, so expected strings need that
  // trailing space: two hits on R1 give "R1.Main R1.Other ".
  std::string Got() {
    std::string s;
    for (auto [obj, name] : std::vector<std::pair<std::string, std::string>>{
             {"Sender", "Main"}, {"R1", "Main"}, {"R1", "Other"}, {"R2", "Main"}})
      if (FsmOn(obj, name)->activeStateName() == "Got") s += obj + "." + name + " ";
    engine::GameObject* kid = engine::World::Get().Find("R2")->FindChild("Kid");
    if (engine::Fsm::FindOn(*kid, "")->activeStateName() == "Got") s += "Kid ";
    return s;
  }
};

TEST_F(FsmEventsTest, SelfTarget) {
  LoadTargets(R"("self")");
  EXPECT_EQ(Got(), "Sender.Main ");
}

TEST_F(FsmEventsTest, MachineByNameOnAnotherObject) {
  LoadTargets(R"({ "target": "gameObjectFsm", "gameObject": { "ref": "r1" }, "fsmName": "Other" })");
  EXPECT_EQ(Got(), "R1.Other ");
}

TEST_F(FsmEventsTest, MachineComponentReference) {
  // The reference gives an object and a component type but no machine name; R2 itself has one
  // machine, and Kid must stay untouched.
  LoadTargets(R"({ "target": "fsmComponent", "fsm": { "ref": "r2", "component": "Fsm" } })");
  EXPECT_EQ(Got(), "R2.Main ");
}

TEST_F(FsmEventsTest, AllMachinesOnAnObjectWithOrWithoutChildren) {
  LoadTargets(R"({ "target": "gameObject", "gameObject": { "ref": "r1" } })");
  EXPECT_EQ(Got(), "R1.Main R1.Other ");
}

TEST_F(FsmEventsTest, AllMachinesOnAnObjectAndItsChildren) {
  LoadTargets(R"({ "target": "gameObject", "gameObject": { "ref": "r2" }, "sendToChildren": true })");
  EXPECT_EQ(Got(), "R2.Main Kid ");
}

TEST_F(FsmEventsTest, BroadcastReachesEveryRunningMachineExceptOptionallyItself) {
  // The sender is in "Send" at that moment and would move to "Got" on HIT, so its absence from the
  // result proves the exclusion.
  LoadTargets(R"({ "target": "broadcast", "excludeSelf": true })");
  EXPECT_EQ(Got(), "R1.Main R1.Other R2.Main Kid ");
}

TEST_F(FsmEventsTest, MissingMachineByNameIsReported) {
  LoadTargets(R"({ "target": "gameObjectFsm", "gameObject": { "ref": "r1" }, "fsmName": "Nope" })");
  EXPECT_EQ(Got(), "");
  // Exactly one line is expected, so the failed lookup must be reported once and nothing else
  // logged.
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_THAT(LogLines()[0], HasSubstr("no machine 'Nope' on 'R1'"));
}

TEST_F(FsmEventsTest, TargetObjectFromAVariable) {
  // No fsmName is given here, and the target object is read from the variable "to" instead of
  // being written into the action.
  ASSERT_TRUE(Load(R"({ "objects": [
    { "name": "Sender", "components": [
      { "type": "Fsm", "events": ["HIT"],
        "variables": [ { "name": "to", "type": "gameObject", "value": { "ref": "r" } } ],
        "states": [ { "name": "Send", "actions": [ { "type": "SendEvent", "sendEvent": "HIT",
          "eventTarget": { "target": "gameObjectFsm", "gameObject": { "var": "to" } } } ] } ] } ] },
    { "id": "r", "name": "R", "components": [ { "type": "Fsm", "events": ["HIT"],
        "states": [ { "name": "Idle", "transitions": { "HIT": "Got" } }, { "name": "Got" } ] } ] }
  ] })")
                  .ok());
  Frames(1);
  EXPECT_EQ(FsmOn("R")->activeStateName(), "Got");
}

TEST_F(FsmEventsTest, NamedEventToAMachineComponentFromCode) {
  LoadTargets(R"("self")");
  // The sender already reached "Got" through its own event; this call must move "Other" and leave
  // "Main" on the same object in "Idle".
  FsmOn("R1", "Other")->SendEvent("HIT");
  EXPECT_EQ(Got(), "Sender.Main R1.Other ");
}

// ---- Delays on the game clock.

class FsmDelayTest : public fsmtest::FsmTest {
 protected:
  void SetUp() override {
    FsmTest::SetUp();
    ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["LATER", "HOP"], "states": [
      { "name": "A", "actions": [ { "type": "SendEvent", "sendEvent": "LATER", "delay": 0.5 } ],
        "transitions": { "LATER": "B", "HOP": "Side" } },
      { "name": "Side", "transitions": { "LATER": "B" } },
      { "name": "B" } ] })")
                    .ok());
  }
};

TEST_F(FsmDelayTest, DelayedEventArrivesAfterItsGameTime) {
  // Stops two frames short of the delay, and the next three go one past it, so the test does not
  // hang on the exact frame.
  Frames(28);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
  Frames(3);  // 0.5 s is 30 frames of 1/60 s
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

TEST_F(FsmDelayTest, DelayedEventWaitsWhileTimeScaleIsZero) {
  Frames(1);
  engine::Time::SetTimeScale(0);
  // At normal speed 120 frames are 2 s, four times the delay, yet the event must still be queued.
  Frames(120);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
  EXPECT_EQ(FsmOn("Box")->delayedCount(), 1u);
  engine::Time::SetTimeScale(1);
  Frames(31);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

TEST_F(FsmDelayTest, DelayedEventSurvivesLeavingTheSendingState) {
  Frames(1);
  // "Side" also handles LATER, so reaching "B" shows that the event outlived the state whose
  // action sent it.
  FsmOn("Box")->SendEvent("HOP");
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "Side");
  Frames(31);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

TEST_F(FsmDelayTest, RestartDropsDelayedEvents) {
  engine::Fsm* fsm = FsmOn("Box");
  Frames(1);
  fsm->gameObject()->SetActive(false);
  EXPECT_EQ(fsm->delayedCount(), 0u);
  fsm->gameObject()->SetActive(true);  // restarts in A with a fresh delay
  // No frame runs between activation and this check, so "A" must be entered and its event queued
  // during SetActive itself.
  EXPECT_EQ(fsm->delayedCount(), 1u);
  // 29 frames fall just short of the new 30-frame delay; the two after that pass it.
  Frames(29);
  EXPECT_EQ(fsm->activeStateName(), "A");
  Frames(2);
  EXPECT_EQ(fsm->activeStateName(), "B");
}

}  // namespace
