// The machine runtime: hook order, finishing, events and transitions,
// start-state override, restart on re-enable, re-entrancy.

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Adds nothing to the shared fixture; TEST_F takes the suite's name from this class. The tests
// lean on two things from FsmTest: LoadMachine puts the machine on an object called "Box" by
// default, and SetUp empties the static journal, so entries of an earlier test can't show up in a
// match.
class FsmRuntimeTest : public fsmtest::FsmTest {};

// Wake, start, event and update are checked one phase at a time, with the journal cleared in
// between. ElementsAre demands the exact entries in the exact order, so anything left over from an
// earlier phase would fail the next match. Note that b1 wakes together with a1 and a2 although B
// is not the start state: waking covers the actions of both states, entering only those of the
// active one.
TEST_F(FsmRuntimeTest, HooksRunInOrderOnWakeEnterUpdateAndExit) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "name": "M", "events": ["GO"],
    "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a1" },
                                  { "type": "TestProbe", "label": "a2" } ],
        "transitions": { "GO": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b1" } ] } ] })")
                  .ok());
  // Actions wake when the machine wakes (at load), before it starts.
  EXPECT_THAT(journal(), ElementsAre("a1:awake", "a2:awake", "b1:awake"));
  EXPECT_FALSE(FsmOn("Box")->started());
  journal().clear();

  Frames(1);  // Start enters A, Update updates it in the same frame
  EXPECT_TRUE(FsmOn("Box")->started());
  EXPECT_THAT(journal(), ElementsAre("a1:enter", "a2:enter", "a1:update", "a2:update"));
  journal().clear();

  // No frame runs between this call and the checks, so the whole transition has to be complete
  // when SendEvent returns. That is also why b1 has an enter but no update yet: updates come only
  // with the next frame.
  FsmOn("Box")->SendEvent("GO");
  EXPECT_THAT(journal(), ElementsAre("a1:event:GO", "a2:event:GO", "a1:exit", "a2:exit", "b1:enter"));
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
  journal().clear();
  Frames(1);
  EXPECT_THAT(journal(), ElementsAre("b1:update"));
}

TEST_F(FsmRuntimeTest, FinishedIsSentOnceEveryActionFinishedAndFinishedActionsStillExit) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm",
    "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "p1", "finishOnEnter": true },
                                  { "type": "TestProbe", "label": "p2", "finishAfterUpdates": 3 } ],
        "transitions": { "FINISHED": "Done" } },
      { "name": "Done" } ] })")
                  .ok());
  // Drops the two awake entries written during the load.
  journal().clear();
  // Entering resets p2's counter, and the entering frame already updates it once, so two frames
  // bring it to 2 of the 3 updates it needs. p1 finished on enter, but a single finished action
  // must not release the state.
  Frames(2);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
  Frames(1);  // p2's third update finishes it: FINISHED follows right after the pass
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "Done");
  // The finished action got no update but its exit.
  EXPECT_THAT(journal(), ElementsAre("p1:enter", "p2:enter", "p2:update", "p2:update", "p2:update", "p1:exit",
                                     "p2:exit"));
}

TEST_F(FsmRuntimeTest, StateWithoutActionsFinishesAtOnce) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "states": [
      { "name": "A", "transitions": { "FINISHED": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  // One frame both starts the machine in A and carries it on to B: A has no action to wait for, so
  // its FINISHED follows straight from entering it.
  Frames(1);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

// B maps FINISHED to C as well, so a FINISHED left over from A would show up as state C. B's own
// probe is not set to finish, which leaves the stale event as the only thing that could take the
// machine there.
TEST_F(FsmRuntimeTest, FinishedOfALeftStateIsDropped) {
  // The action sends GO and finishes on enter: GO is handled first, so the
  // FINISHED of A must not move the machine on from B.
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO"], "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a", "sendOnEnter": "GO",
                                    "finishOnEnter": true } ],
        "transitions": { "GO": "B", "FINISHED": "C" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ],
        "transitions": { "FINISHED": "C" } },
      { "name": "C" } ] })")
                  .ok());
  Frames(1);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

TEST_F(FsmRuntimeTest, ConsumedEventFollowsNoTransitionAndOtherEventsDo) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["EAT", "PASS"],
    "globalTransitions": { "EAT": "G", "PASS": "G" },
    "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "p", "consume": "EAT" },
                                  { "type": "TestProbe", "label": "q" } ],
        "transitions": { "EAT": "B" } },
      { "name": "B" }, { "name": "G" } ] })")
                  .ok());
  Frames(1);
  journal().clear();
  // EAT has two ways out of A, its own transition to B and the global one to G. Staying in A shows
  // that consuming blocks both.
  FsmOn("Box")->SendEvent("EAT");
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "A");
  // Every unfinished action still sees the event.
  EXPECT_THAT(journal(), ElementsAre("p:event:EAT", "q:event:EAT"));
  // The probe consumes an event only when its name equals `consume`, so neither action stops PASS.
  // A has no transition of its own for it, and the global one leads to G.
  FsmOn("Box")->SendEvent("PASS");
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "G");
}

TEST_F(FsmRuntimeTest, OwnTransitionWinsOverGlobalAndGlobalWorksFromAnyState) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO", "RESET"],
    "globalTransitions": { "GO": "G", "RESET": "A" },
    "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a" } ], "transitions": { "GO": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] },
      { "name": "G", "actions": [ { "type": "TestProbe", "label": "g" } ] } ] })")
                  .ok());
  Frames(1);
  engine::Fsm* fsm = FsmOn("Box");
  // The same event is sent twice to reach both rules. In A the own transition (B) and the global
  // one (G) compete and the own one wins; B has none for GO, so the second send falls through to
  // G.
  fsm->SendEvent("GO");
  EXPECT_EQ(fsm->activeStateName(), "B");
  fsm->SendEvent("GO");
  EXPECT_EQ(fsm->activeStateName(), "G");
  fsm->SendEvent("RESET");
  EXPECT_EQ(fsm->activeStateName(), "A");
  fsm->SendEvent("UNKNOWN");  // no transition anywhere: nothing happens
  EXPECT_EQ(fsm->activeStateName(), "A");
}

TEST_F(FsmRuntimeTest, StartStateCanBeChangedOnlyBeforeTheMachineStarts) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "startState": "A", "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a" } ] },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  engine::Fsm* fsm = FsmOn("Box");
  // An unknown state name is refused with false. The later call with "B" still succeeds, so a
  // refused call does not use up the chance to set the start state.
  EXPECT_FALSE(fsm->SetStartState("Nowhere"));
  EXPECT_FALSE(fsm->SwitchState("B"));  // not started: switching is refused
  EXPECT_TRUE(fsm->SetStartState("B"));
  journal().clear();
  Frames(1);
  EXPECT_EQ(fsm->activeStateName(), "B");
  EXPECT_THAT(journal(), ElementsAre("b:enter", "b:update"));
  // After the start the two calls swap roles: SetStartState is refused and leaves the active state
  // alone, while SwitchState is accepted and has taken effect by the time it returns.
  EXPECT_FALSE(fsm->SetStartState("A"));
  EXPECT_EQ(fsm->activeStateName(), "B");
  EXPECT_TRUE(fsm->SwitchState("A"));
  EXPECT_EQ(fsm->activeStateName(), "A");
}

TEST_F(FsmRuntimeTest, RestartOnReEnableEntersTheStartStateAgain) {
  // The JSON leaves out restartOnEnable, so this covers the default behaviour.
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO"], "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a" } ], "transitions": { "GO": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  Frames(1);
  engine::Fsm* fsm = FsmOn("Box");
  engine::GameObject* box = fsm->gameObject();
  // Moves the machine off its start state first. Otherwise ending in A could not be told apart
  // from never having left it.
  fsm->SendEvent("GO");
  journal().clear();
  box->SetActive(false);
  EXPECT_THAT(journal(), ElementsAre("b:exit"));
  EXPECT_FALSE(fsm->started());
  // Were this event kept instead of dropped, it would be handled after the restart and lead from A
  // to B, and the check for A below would fail.
  fsm->SendEvent("GO");  // ignored while disabled
  box->SetActive(true);
  // No frame has run since SetActive(true), so re-enabling has to start the machine by itself. The
  // journal therefore ends with a:enter and holds no a:update.
  EXPECT_TRUE(fsm->started());
  EXPECT_EQ(fsm->activeStateName(), "A");
  EXPECT_THAT(journal(), ElementsAre("b:exit", "a:enter"));
}

TEST_F(FsmRuntimeTest, WithoutRestartOnReEnableTheMachinePausesAndContinues) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "restartOnEnable": false, "events": ["GO"], "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a" } ], "transitions": { "GO": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  Frames(1);
  engine::Fsm* fsm = FsmOn("Box");
  engine::GameObject* box = fsm->gameObject();
  fsm->SendEvent("GO");
  journal().clear();
  box->SetActive(false);
  // These frames must leave no trace. The journal at the end holds a single b:update, which
  // belongs to the one frame run after reactivation.
  Frames(2);
  box->SetActive(true);
  EXPECT_TRUE(fsm->started());
  EXPECT_EQ(fsm->activeStateName(), "B");
  Frames(1);
  EXPECT_THAT(journal(), ElementsAre("b:update"));  // no exit, no re-entry
}

TEST_F(FsmRuntimeTest, ClearingRestartOnEnableAtRunTimeKeepsTheState) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO"], "states": [
      { "name": "A", "transitions": { "GO": "B" }, "actions": [ { "type": "TestProbe", "label": "a" } ] },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  Frames(1);
  engine::Fsm* fsm = FsmOn("Box");
  fsm->SendEvent("GO");
  // Has to come before the deactivation: with the restart still on, deactivating already exits the
  // state and clears started(), as the restart test above expects, and there would be no state
  // left to keep.
  fsm->SetRestartOnEnable(false);
  fsm->gameObject()->SetActive(false);
  fsm->gameObject()->SetActive(true);
  EXPECT_EQ(fsm->activeStateName(), "B");
}

TEST_F(FsmRuntimeTest, EventSentWhileEnteringIsHandledAfterEveryActionEntered) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO"], "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a1", "sendOnEnter": "GO" },
                                  { "type": "TestProbe", "label": "a2" } ],
        "transitions": { "GO": "B" } },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  journal().clear();
  Frames(1);
  // a1 sends GO from inside its own enter, yet a2:enter comes before a1:event:GO, so the event
  // waits until the enter pass is over. The transition still completes before the frame's update,
  // which therefore goes to b and not to a1 or a2.
  EXPECT_THAT(journal(), ElementsAre("a1:enter", "a2:enter", "a1:event:GO", "a2:event:GO", "a1:exit",
                                     "a2:exit", "b:enter", "b:update"));
}

TEST_F(FsmRuntimeTest, SwitchFromInsideAHookWaitsForThePassToEnd) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "states": [
      { "name": "A", "actions": [ { "type": "TestProbe", "label": "a1", "switchOnEnter": "B" },
                                  { "type": "TestProbe", "label": "a2" } ] },
      { "name": "B", "actions": [ { "type": "TestProbe", "label": "b" } ] } ] })")
                  .ok());
  journal().clear();
  Frames(1);
  // Unlike a sent event, a direct switch leaves no event entries: the journal goes from the last
  // enter straight to the exits. The update of that same frame already belongs to b.
  EXPECT_THAT(journal(), ElementsAre("a1:enter", "a2:enter", "a1:exit", "a2:exit", "b:enter", "b:update"));
}

TEST_F(FsmRuntimeTest, MachinesSendingToEachOtherDoNotRecurse) {
  // Each machine, entering a state, sends the other one an event back; the
  // exchange runs as a sequence of passes, not nested handlers.
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "a", "name": "A", "components": [ { "type": "Fsm", "name": "Ping", "events": ["PING", "PONG"],
      "states": [
        { "name": "Wait", "transitions": { "PONG": "Hit" } },
        { "name": "Hit", "actions": [
            { "type": "TestProbe", "label": "ping" },
            { "type": "SendEvent", "sendEvent": "PING",
              "eventTarget": { "target": "gameObjectFsm", "gameObject": { "ref": "b" }, "fsmName": "Pong" } } ],
          "transitions": { "PONG": "Hit2" } },
        { "name": "Hit2", "actions": [ { "type": "TestProbe", "label": "ping2" } ] } ] } ] },
    { "id": "b", "name": "B", "components": [ { "type": "Fsm", "name": "Pong", "events": ["PING", "PONG"],
      "states": [
        { "name": "Idle", "transitions": { "PING": "Hit" } },
        { "name": "Hit", "actions": [
            { "type": "TestProbe", "label": "pong" },
            { "type": "SendEvent", "sendEvent": "PONG",
              "eventTarget": { "target": "gameObjectFsm", "gameObject": { "ref": "a" }, "fsmName": "Ping" } } ] } ] } ] }
  ] })")
                  .ok());
  // Starts both machines. Wait and Idle have no actions and finish at once, but neither has a
  // FINISHED transition, so both machines rest there until the PONG below.
  Frames(1);
  journal().clear();
  // PONG takes A from Wait to Hit (ping:enter), whose second action sends PING to B, and B enters
  // its own Hit (pong:enter) and sends PONG back. Ping is still inside its enter pass, so that
  // PONG waits; once handled, it gives ping:event:PONG, the exit and Hit2. The first PONG leaves
  // no event entry because Wait has no probe.
  FsmOn("A")->SendEvent("PONG");
  EXPECT_EQ(FsmOn("A")->activeStateName(), "Hit2");
  EXPECT_EQ(FsmOn("B")->activeStateName(), "Hit");
  EXPECT_THAT(journal(),
              ElementsAre("ping:enter", "pong:enter", "ping:event:PONG", "ping:exit", "ping2:enter"));
}

TEST_F(FsmRuntimeTest, EndlessEventLoopIsCutAndReported) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "name": "Loop", "states": [
      { "name": "A", "transitions": { "FINISHED": "B" } },
      { "name": "B", "transitions": { "FINISHED": "A" } } ] })")
                  .ok());
  // Both states are empty, so each finishes on entry and leads to the other: A, B, A, B without
  // end inside a single frame. The call has to return all the same. The state it stops in depends
  // on where the loop is cut, so it is not checked.
  Frames(1);
  // Must be an ASSERT: the next lines read element 0, which an empty list does not have.
  ASSERT_THAT(LogLines(engine::log::Level::Error), ::testing::Not(IsEmpty()));
  EXPECT_THAT(LogLines(engine::log::Level::Error)[0], HasSubstr("Fsm 'Loop' on 'Box'"));
  EXPECT_THAT(LogLines(engine::log::Level::Error)[0], HasSubstr("event loop"));
  Frames(1);  // the machine is still usable
  EXPECT_TRUE(FsmOn("Box")->started());
}

TEST_F(FsmRuntimeTest, EventsSentBeforeStartAreHandledOnceStarted) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["GO"], "states": [
      { "name": "A", "transitions": { "GO": "B" }, "actions": [ { "type": "TestProbe", "label": "a" } ] },
      { "name": "B" } ] })")
                  .ok());
  FsmOn("Box")->SendEvent("GO");
  // Between load and first frame no state is active, so the name is empty. The event is held and
  // applied after the start, unlike one sent to a machine that has been disabled, which is
  // dropped.
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "");
  Frames(1);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "B");
}

TEST_F(FsmRuntimeTest, DeactivatingItsOwnObjectInsideAHookStopsAfterThePass) {
  // ActivateGameObject names no gameObject and so acts on the machine's own object, while A is
  // still being entered. The probe stands second in the list so that its a:enter proves the pass
  // went on after the deactivation. There is no a:update because the machine has stopped before
  // the frame would update it.
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "states": [
      { "name": "A", "actions": [ { "type": "ActivateGameObject", "activate": false },
                                  { "type": "TestProbe", "label": "a" } ] } ] })")
                  .ok());
  engine::Fsm* fsm = FsmOn("Box");
  journal().clear();
  Frames(1);
  // Every action entered before the machine stopped, and each exited once.
  EXPECT_THAT(journal(), ElementsAre("a:enter", "a:exit"));
  EXPECT_FALSE(fsm->started());
}

}  // namespace
