// LWClickEvent through real taps: an object is tappable only while a state
// that listens for its clicks is active, and lets taps through otherwise.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "lockwise/fsm/LWClickEvent.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "widgets/buttons/TBEventTriggerListener.h"

namespace lwtest {
namespace {

// A switch at `pos` that counts its clicks: Listen -(CLICK)-> Count -> Idle,
// and LISTEN brings it back to Listen.
std::string CountingSwitch(const std::string& name, const std::string& pos) {
  // Both arguments are pasted into the JSON unescaped, so `name` must be free of quotes and `pos`
  // must be a JSON array. The collider reaches 1 unit to each side of the position, which is what
  // a tap has to hit. "Count" finishes by itself after adding 1, so the machine rests in "Idle"
  // after a click, where CLICK has no transition.
  return R"({"name": ")" + name + R"(", "position": )" + pos + R"(, "components": [
    {"type": "BoxCollider2D", "size": [2, 2]},
    {"type": "Fsm", "name": "Switch", "events": ["CLICK", "LISTEN"],
     "variables": [{"name": "clicks", "type": "int"}],
     "states": [
       {"name": "Listen", "actions": [{"type": "LWClickEvent", "Event": "CLICK"}],
        "transitions": {"CLICK": "Count"}},
       {"name": "Count", "actions": [{"type": "IntAdd", "intVariable": {"var": "clicks"}, "add": 1}],
        "transitions": {"FINISHED": "Idle"}},
       {"name": "Idle", "transitions": {"LISTEN": "Listen"}}]}]})";
}

class LWClickEventTest : public LWSceneTest {
 protected:
  // Works only on objects built by CountingSwitch: the machine and its "clicks" variable are
  // dereferenced without a check.
  int Clicks(const std::string& name) { return FsmOn(name)->FindVariable("clicks")->GetInt(); }
  Tamber::TBEventTriggerListener* ListenerOf(const std::string& name) {
    return Find(name)->GetComponent<Tamber::TBEventTriggerListener>();
  }
};

TEST_F(LWClickEventTest, ATapSendsTheEventOnlyWhileTheStateListens) {
  ASSERT_TRUE(Load(R"({"objects": [)" + CountingSwitch("Switch", "[0, 0, 0]") + "]}").ok());
  // The listener is added when "Listen" is entered, which takes this first frame; looking it up
  // earlier would find none.
  Frames(1);
  Tamber::TBEventTriggerListener* listener = ListenerOf("Switch");
  ASSERT_NE(listener, nullptr) << "the action adds the listener";
  EXPECT_TRUE(listener->RaycasetValid);

  Tap({0, 0, 0});
  EXPECT_EQ(Clicks("Switch"), 1);
  EXPECT_EQ(StateOf("Switch"), "Idle");
  EXPECT_FALSE(listener->RaycasetValid);
  // Leaving the state keeps the listener component but removes the subscription and turns its
  // raycast flag off.
  EXPECT_EQ(listener->OnClick.size(), 0u);

  Tap({0, 0, 0});
  EXPECT_EQ(Clicks("Switch"), 1) << "no state listens";
}

TEST_F(LWClickEventTest, EnteringAgainSubscribesTheSameListenerOnce) {
  ASSERT_TRUE(Load(R"({"objects": [)" + CountingSwitch("Switch", "[0, 0, 0]") + "]}").ok());
  Frames(1);
  Tamber::TBEventTriggerListener* listener = ListenerOf("Switch");
  // Each round leaves "Listen" through the tap and enters it again through LISTEN. If leaving kept
  // the old subscription, OnClick would hold 2 entries after the first round.
  for (int round = 1; round <= 3; ++round) {
    Tap({0, 0, 0});
    EXPECT_EQ(Clicks("Switch"), round);
    // The event changes the state within the call, so the checks below need no frame in between.
    FsmOn("Switch")->SendEvent("LISTEN");
    EXPECT_EQ(ListenerOf("Switch"), listener) << "reused, never a second one";
    EXPECT_EQ(listener->OnClick.size(), 1u);
    EXPECT_TRUE(listener->RaycasetValid);
  }
  EXPECT_EQ(Find("Switch")->GetComponents<Tamber::TBEventTriggerListener>().size(), 1u);
}

TEST_F(LWClickEventTest, AnObjectThatDoesNotListenLetsTapsThroughToTheOneBehind) {
  // Both switches share x and y, so one tap point lies over both colliders, and only z decides
  // which comes first: "Front" at -1 is hit before "Back" at 0.
  ASSERT_TRUE(Load(R"({"objects": [)" + CountingSwitch("Front", "[0, 0, -1]") + ", " +
                   CountingSwitch("Back", "[0, 0, 0]") + "]}")
                  .ok());
  Frames(1);
  Tap({0, 0, 0});
  EXPECT_EQ(Clicks("Front"), 1);
  EXPECT_EQ(Clicks("Back"), 0) << "the front object takes the tap while it listens";
  // "Front" now rests in "Idle" with its raycast flag off, so the same tap goes on to "Back",
  // which has been listening all along.
  Tap({0, 0, 0});
  EXPECT_EQ(Clicks("Front"), 1);
  EXPECT_EQ(Clicks("Back"), 1);
}

TEST_F(LWClickEventTest, EventTargetSendsTheClickToAnotherMachine) {
  // The button refers to the door by id although the door comes later in the list, so the order of
  // objects does not matter to such references. The door has no collider and sits 5 units away;
  // only the forwarded event can open it.
  ASSERT_TRUE(Load(R"({"objects": [
    {"name": "Button", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
      {"type": "Fsm", "events": ["PRESSED"], "states": [{"name": "Listen", "actions": [
        {"type": "LWClickEvent", "Event": "PRESSED",
         "EventTarget": {"target": "gameObjectFsm", "gameObject": {"ref": "door"}, "fsmName": "Door"}}]}]}]},
    {"id": "door", "name": "Door", "position": [5, 0], "components": [{"type": "Fsm", "name": "Door",
      "events": ["PRESSED"], "states": [{"name": "Shut", "transitions": {"PRESSED": "Open"}}, {"name": "Open"}]}]}
  ]})")
                  .ok());
  Frames(1);
  Tap({0, 0, 0});
  EXPECT_EQ(StateOf("Door", "Door"), "Open");
  EXPECT_EQ(StateOf("Button"), "Listen") << "the sending machine stays";
}

TEST_F(LWClickEventTest, ADestroyedMachineNoLongerHearsItsListener) {
  ASSERT_TRUE(Load(R"({"objects": [)" + CountingSwitch("Switch", "[0, 0, 0]") + "]}").ok());
  Frames(1);
  Tamber::TBEventTriggerListener* listener = ListenerOf("Switch");
  ASSERT_EQ(listener->OnClick.size(), 1u);
  // Only the machine is destroyed. The object keeps its collider and listener, so a tap can still
  // land on it, and a subscription left behind would call into an action that no longer exists.
  engine::World::Get().Destroy(FsmOn("Switch"));
  Frames(1);
  EXPECT_EQ(listener->OnClick.size(), 0u);
  Tap({0, 0, 0});  // must not reach the destroyed action
}

}  // namespace
}  // namespace lwtest
