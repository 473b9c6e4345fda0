// Behaviour of each stock action, driven through machines loaded from JSON.

#include <set>

#include "FsmTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fsm/actions/RandomInt.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {

using ::testing::HasSubstr;

// The helpers look "Box" up again on each call, so they follow whatever machine the test has
// loaded. Int and Bool use the lookup result directly: the machine must be loaded and the variable
// declared in its JSON.
class FsmStockActionsTest : public fsmtest::FsmTest {
 protected:
  engine::Fsm* Box() { return FsmOn("Box"); }
  int Int(const char* name) { return Box()->FindVariable(name)->GetInt(); }
  bool Bool(const char* name) { return Box()->FindVariable(name)->GetBool(); }
  // One machine whose state "S" runs `actions`; events A, B, C lead to states A, B, C.
  void Run(const std::string& variables, const std::string& actions) {
    // Both arguments are pasted between array brackets, so an empty string gives an empty list and
    // several entries need their own commas. ASSERT_TRUE returns from the function it stands in,
    // which is why Run is void; a failed load ends Run, while the calling test carries on.
    ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["A", "B", "C"], "variables": [ )" + variables +
                            R"( ], "states": [ { "name": "S", "actions": [ )" + actions + R"( ],
          "transitions": { "A": "A", "B": "B", "C": "C" } }, { "name": "A" }, { "name": "B" }, { "name": "C" } ] })")
                    .ok());
    // This frame enters S and updates it once. Tests that count time or updates must add it to the
    // frames they run themselves.
    Frames(1);
  }
};

TEST_F(FsmStockActionsTest, WaitFinishesAfterGameTimeAndSendsItsEvent) {
  Run("", R"({ "type": "Wait", "time": 0.25, "finishEvent": "A" })");
  Frames(13);  // 14 frames of 1/60 s < 0.25 s
  EXPECT_EQ(Box()->activeStateName(), "S");
  // The fifteenth frame, counting the one in Run: 15/60 s is 0.25 s, the length of the wait, so
  // reaching the time is enough.
  Frames(1);
  EXPECT_EQ(Box()->activeStateName(), "A");
}

TEST_F(FsmStockActionsTest, WaitOnTheRealClockRunsAtTimeScaleZero) {
  // Set before the machine starts, so game time stands still from the first frame on. The two
  // waits have the same length and differ only in their clock: state A means the real clock ran
  // out, B would mean the game clock did.
  engine::Time::SetTimeScale(0);
  Run("", R"({ "type": "Wait", "time": 0.1, "finishEvent": "A", "realTime": true },
             { "type": "Wait", "time": 0.1, "finishEvent": "B" })");
  // Eleven frames with the one in Run, well over the six frames of 1/60 s that make up 0.1 s.
  Frames(10);
  EXPECT_EQ(Box()->activeStateName(), "A");
}

TEST_F(FsmStockActionsTest, WaitOfZeroFinishesAtOnce) {
  Run("", R"({ "type": "Wait", "time": 0, "finishEvent": "A" })");
  // No further frame is run: the frame in Run that enters S must already see the wait end.
  EXPECT_EQ(Box()->activeStateName(), "A");
}

TEST_F(FsmStockActionsTest, NextFrameEventWaitsForTheNextFrame) {
  Run("", R"({ "type": "NextFrameEvent", "sendEvent": "A" })");
  // Run's frame has also updated S once right after entering it. That update still belongs to the
  // entering frame and must not send the event.
  EXPECT_EQ(Box()->activeStateName(), "S");
  Frames(1);
  EXPECT_EQ(Box()->activeStateName(), "A");
}

TEST_F(FsmStockActionsTest, DelayedSendEventFinishesWhenSent) {
  // PING has no transition here, so sending it moves nothing. Only the action finishing can lead
  // to Done, through FINISHED, and that ties the finish to the moment of sending.
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["PING"], "states": [
      { "name": "S", "actions": [ { "type": "SendEvent", "sendEvent": "PING", "delay": 0.1 } ],
        "transitions": { "FINISHED": "Done" } },
      { "name": "Done" } ] })")
                  .ok());
  // Five frames are about 0.083 s, short of the 0.1 s delay; the two that follow make it about
  // 0.117 s.
  Frames(5);
  EXPECT_EQ(Box()->activeStateName(), "S");
  Frames(2);
  EXPECT_EQ(Box()->activeStateName(), "Done");
}

TEST_F(FsmStockActionsTest, ActivateGameObjectWithResetOnExit) {
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "lamp", "name": "Lamp", "children": [ { "name": "Glow" } ] },
    { "name": "Box", "components": [ { "type": "Fsm", "events": ["GO"], "states": [
      { "name": "S", "actions": [ { "type": "ActivateGameObject", "gameObject": { "ref": "lamp" },
                                    "activate": false, "resetOnExit": true } ],
        "transitions": { "GO": "T" } },
      { "name": "T" } ] } ] } ] })")
                  .ok());
  engine::GameObject* lamp = engine::World::Get().Find("Lamp");
  Frames(1);
  EXPECT_FALSE(lamp->activeSelf());
  // Leaving S runs the action's exit inside this call, so the lamp is active again without another
  // frame.
  Box()->SendEvent("GO");
  EXPECT_TRUE(lamp->activeSelf());
}

TEST_F(FsmStockActionsTest, ActivateGameObjectRecursiveSetsDescendants) {
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "lamp", "name": "Lamp", "children": [ { "name": "Glow", "active": false } ] },
    { "name": "Box", "components": [ { "type": "Fsm", "states": [
      { "name": "S", "actions": [ { "type": "ActivateGameObject", "gameObject": { "ref": "lamp" },
                                    "recursive": true } ] } ] } ] } ] })")
                  .ok());
  engine::GameObject* glow = engine::World::Get().Find("Lamp")->FindChild("Glow");
  // Lamp is active from the start and only Glow is not, so an action that set Lamp alone would
  // change nothing here. The action leaves out "activate" and is expected to switch on.
  EXPECT_FALSE(glow->activeSelf());
  Frames(1);
  EXPECT_TRUE(glow->activeInHierarchy());
}

TEST_F(FsmStockActionsTest, SetSpriteColorAndAlphaOnASpriteRenderer) {
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Box", "components": [
    { "type": "SpriteRenderer", "color": "#102030" },
    { "type": "Fsm", "events": ["GO"], "states": [
      { "name": "S", "actions": [ { "type": "SetSprite", "sprite": "Sprites/Demo/lamp" },
                                  { "type": "SetColor", "color": "#FF0000" },
                                  { "type": "SetAlpha", "alpha": 0.5 } ],
        "transitions": { "GO": "Clear" } },
      { "name": "Clear", "actions": [ { "type": "SetSprite", "sprite": null } ] } ] } ] } ] })")
                  .ok());
  auto* r = engine::World::Get().Find("Box")->GetComponent<engine::SpriteRenderer>();
  Frames(1);
  // An ASSERT, because the next line dereferences the sprite.
  ASSERT_NE(r->sprite(), nullptr);
  EXPECT_EQ(r->sprite()->path(), "Sprites/Demo/lamp");
  // The renderer starts with #102030, so a channel left untouched would show. SetColor brings 1,
  // 0, 0, and SetAlpha, listed after it, replaces only the alpha with 0.5.
  EXPECT_EQ(r->color(), (engine::Color{1, 0, 0, 0.5f}));
  Box()->SendEvent("GO");
  EXPECT_EQ(r->sprite(), nullptr);
}

TEST_F(FsmStockActionsTest, SetSpriteRejectsAMissingSpriteAtLoad) {
  engine::Status s = LoadMachine(R"({ "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "SetSprite", "sprite": "Sprites/NoSuchSprite" } ] } ] })");
  // No frame is run: the missing sprite has to be caught while loading. The message gives the path
  // to the field, with the state by name and the action by index and type.
  ASSERT_FALSE(s.ok());
  EXPECT_THAT(s.message(), HasSubstr("Fsm.states[S].actions[0:SetSprite].sprite"));
}

TEST_F(FsmStockActionsTest, SetPositionReplacesOnlyTheGivenCoordinates) {
  // The parent sits at x = 10 so that local and world coordinates differ; with the parent at the
  // origin a mix-up of the two would go unnoticed.
  ASSERT_TRUE(Load(R"({ "objects": [ { "name": "Parent", "position": [10, 0], "children": [
    { "name": "Box", "position": [1, 2, 3], "components": [ { "type": "Fsm", "events": ["W"], "states": [
      { "name": "S", "actions": [ { "type": "SetPosition", "x": 5 } ], "transitions": { "W": "World" } },
      { "name": "World", "actions": [ { "type": "SetPosition", "vector": [0, 1], "y": 7, "local": false } ] }
    ] } ] } ] } ] })")
                  .ok());
  engine::Fsm* fsm = engine::World::Get().Find("Parent")->FindChild("Box")->GetComponent<engine::Fsm>();
  engine::Transform* t = fsm->transform();
  Frames(1);
  // Only x is given, so [1, 2, 3] becomes [5, 2, 3].
  EXPECT_EQ(t->localPosition(), (engine::Vec3{5, 2, 3}));
  fsm->SendEvent("W");
  // The single coordinate overrides the vector: [0, 1] with y 7 gives (0, 7). It is a world
  // position; taken as local, the parent's offset would make x 10.
  EXPECT_EQ(t->position().xy(), (engine::Vec2{0, 7}));
}

TEST_F(FsmStockActionsTest, SetScaleEveryFrameFollowsItsVariable) {
  Run(R"({ "name": "s", "type": "float", "value": 2 })",
      R"({ "type": "SetScale", "x": { "var": "s" }, "everyFrame": true })");
  engine::Transform* t = Box()->transform();
  EXPECT_EQ(t->localScale(), (engine::Vec3{2, 1, 1}));
  // Changed from outside after S was entered, so only an action that reads its variable again on
  // update can pick it up. Just x is bound, and y and z stay at 1.
  Box()->FindVariable("s")->SetFloat(3);
  Frames(1);
  EXPECT_EQ(t->localScale(), (engine::Vec3{3, 1, 1}));
}

TEST_F(FsmStockActionsTest, SetIntValueAndIntAdd) {
  Run(R"({ "name": "n", "type": "int", "value": 1 }, { "name": "m", "type": "int", "value": 0 })",
      R"({ "type": "SetIntValue", "intVariable": { "var": "n" }, "intValue": 40 },
         { "type": "IntAdd", "intVariable": { "var": "n" }, "add": 2 },
         { "type": "IntAdd", "intVariable": { "var": "m" }, "add": 1, "everyFrame": true })");
  // The actions run in list order: n goes from 1 to 40, then to 42. In the reverse order it would
  // end at 40.
  EXPECT_EQ(Int("n"), 42);
  // Neither action on n repeats, so it stays at 42. m reaches 4: one from entering, one from the
  // update in Run's frame and two from these frames.
  Frames(2);
  EXPECT_EQ(Int("n"), 42);
  // On entering and on every update, the entering frame's included.
  EXPECT_EQ(Int("m"), 4);
}

// One comparison: operands a and b, and the state the machine must end in, where A stands for
// equal, B for less and C for greater. `name` becomes the last part of the test's name.
struct CompareCase {
  const char* name;
  int a, b;
  const char* state;
};

// Joins the fixture with gtest's parameter interface, so that a TEST_P body has both Run and
// GetParam.
class IntCompareTest : public FsmStockActionsTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(IntCompareTest, SendsTheEventOfTheComparison) {
  const CompareCase c = GetParam();
  // The operands are written into the JSON as plain numbers, which covers fields given as
  // constants instead of variable references.
  Run("", R"({ "type": "IntCompare", "integer1": )" + std::to_string(c.a) + R"(, "integer2": )" +
              std::to_string(c.b) + R"(, "equal": "A", "lessThan": "B", "greaterThan": "C" })");
  EXPECT_EQ(Box()->activeStateName(), c.state);
}

// The Greater case uses negative numbers on purpose: -3 is greater than -4, but comparing
// magnitudes would call it less and end in B. The names from the lambda must be unique, and gtest
// accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Cases, IntCompareTest,
                         ::testing::Values(CompareCase{"Equal", 2, 2, "A"}, CompareCase{"Less", 1, 2, "B"},
                                           CompareCase{"Greater", -3, -4, "C"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FsmStockActionsTest, IntSwitchSendsTheEventOfTheFirstMatch) {
  // The two lists pair up by index. 7 is not 1, then matches at index 1 and sends B; the second 7
  // would send C, so ending in B shows that the search stops at the first match.
  Run(R"({ "name": "n", "type": "int", "value": 7 })",
      R"({ "type": "IntSwitch", "intVariable": { "var": "n" }, "compareTo": [1, 7, 7], "sendEvent": ["A", "B", "C"] })");
  EXPECT_EQ(Box()->activeStateName(), "B");
}

TEST_F(FsmStockActionsTest, IntSwitchWithoutMatchSendsNothing) {
  Run("", R"({ "type": "IntSwitch", "intVariable": 5, "compareTo": [1], "sendEvent": ["A"] })");
  EXPECT_EQ(Box()->activeStateName(), "S");
}

TEST_F(FsmStockActionsTest, BoolActions) {
  // BoolTest comes last and sees the flipped value: c starts true, BoolFlip makes it false, and
  // the isFalse event B follows.
  Run(R"({ "name": "b", "type": "bool" }, { "name": "c", "type": "bool", "value": true })",
      R"({ "type": "SetBoolValue", "boolVariable": { "var": "b" }, "boolValue": true },
         { "type": "BoolFlip", "boolVariable": { "var": "c" } },
         { "type": "BoolTest", "boolVariable": { "var": "c" }, "isTrue": "A", "isFalse": "B" })");
  EXPECT_TRUE(Bool("b"));
  EXPECT_FALSE(Bool("c"));
  EXPECT_EQ(Box()->activeStateName(), "B");
}

TEST_F(FsmStockActionsTest, StringCompareSendsAndStoresTheResult) {
  Run(R"({ "name": "s", "type": "string", "value": "open" }, { "name": "same", "type": "bool" })",
      R"({ "type": "StringCompare", "stringVariable": { "var": "s" }, "compareTo": "Open",
           "equalEvent": "A", "notEqualEvent": "B", "storeResult": { "var": "same" } })");
  EXPECT_FALSE(Bool("same"));  // exact, case-sensitive
  EXPECT_EQ(Box()->activeStateName(), "B");
}

TEST_F(FsmStockActionsTest, SetAndGetAnotherMachinesVariableByMachineName) {
  // Both machines on Safe declare "code", and Other is listed first, so a lookup that ignored
  // fsmName would most likely write to the wrong one. The check that Other's value is still 0
  // guards against that.
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "safe", "name": "Safe", "components": [
      { "type": "Fsm", "name": "Other", "variables": [ { "name": "code", "type": "float" } ] },
      { "type": "Fsm", "name": "Lock", "variables": [ { "name": "code", "type": "float" },
                                                     { "name": "open", "type": "bool", "value": true } ] } ] },
    { "name": "Box", "components": [ { "type": "Fsm",
      "variables": [ { "name": "got", "type": "bool" } ],
      "states": [ { "name": "S", "actions": [
        { "type": "SetFsmVariable", "gameObject": { "ref": "safe" }, "fsmName": "Lock",
          "variableName": "code", "setValue": 12 },
        { "type": "GetFsmVariable", "gameObject": { "ref": "safe" }, "fsmName": "Lock",
          "variableName": "open", "storeValue": { "var": "got" } } ] } ] } ] } ] })")
                  .ok());
  Frames(1);
  EXPECT_FLOAT_EQ(FsmOn("Safe", "Lock")->FindVariable("code")->GetFloat(), 12.0f);  // int -> float
  EXPECT_FLOAT_EQ(FsmOn("Safe", "Other")->FindVariable("code")->GetFloat(), 0.0f);
  EXPECT_TRUE(Bool("got"));
}

TEST_F(FsmStockActionsTest, SetFsmVariableReportsAMissingVariableOnce) {
  ASSERT_TRUE(Load(R"({ "objects": [
    { "id": "safe", "name": "Safe", "components": [ { "type": "Fsm", "name": "Lock" } ] },
    { "name": "Box", "components": [ { "type": "Fsm", "states": [ { "name": "S", "actions": [
        { "type": "SetFsmVariable", "gameObject": { "ref": "safe" }, "fsmName": "Lock",
          "variableName": "nope", "setValue": 1, "everyFrame": true } ] } ] } ] } ] })")
                  .ok());
  // With everyFrame the action tries again in each of these frames, yet the log may hold only one
  // line.
  Frames(3);
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_THAT(LogLines()[0], HasSubstr("has no variable 'nope'"));
}

TEST_F(FsmStockActionsTest, RandomIntStaysInItsRange) {
  // A fixed seed makes the draws the same on each run, so the test can't fail by chance now and
  // then.
  engine::Random::Seed(7);
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["AGAIN"],
    "variables": [ { "name": "r", "type": "int" }, { "name": "q", "type": "int" } ],
    "states": [ { "name": "S", "actions": [
      { "type": "RandomInt", "min": 3, "max": 6, "storeResult": { "var": "r" } },
      { "type": "RandomInt", "min": 1, "max": 2, "inclusiveMax": true, "storeResult": { "var": "q" } } ],
      "transitions": { "AGAIN": "S" } } ] })")
                  .ok());
  Frames(1);
  std::set<int> rs, qs;
  for (int i = 0; i < 200; ++i) {
    // S leads back to itself, so each AGAIN leaves and re-enters it and makes both actions draw
    // anew.
    Box()->SendEvent("AGAIN");
    rs.insert(Int("r"));
    qs.insert(Int("q"));
  }
  // All values of the range must turn up and no others: max 6 is exclusive by default, giving 3 to
  // 5, while inclusiveMax lets the second action reach its max of 2.
  EXPECT_EQ(rs, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(qs, (std::set<int>{1, 2}));
}

TEST_F(FsmStockActionsTest, DebugLogNamesMachineAndState) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "name": "Talker", "states": [ { "name": "Hello", "actions": [
      { "type": "DebugLog", "text": "lamp on", "logLevel": "warning" } ] } ] })")
                  .ok());
  Frames(1);
  // LogLines() returns warnings and worse by default, which is why the action logs at level
  // "warning".
  ASSERT_EQ(LogLines().size(), 1u);
  EXPECT_EQ(LogLines()[0], "Fsm 'Talker' on 'Box' [Hello]: lamp on");
}

}  // namespace
