// CallMethod: a machine calls a component's invokable method, with or without
// an argument (constant or variable), also on a component of a derived type;
// names and arguments that cannot work are refused when the scene loads.

#include <string>
#include <vector>

#include "FsmTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

using ::testing::HasSubstr;

// Checks that a state machine action can call a component method through type reflection. Counter
// writes down every call it gets, and the fixture splices an action and a component type into a
// small scene, so a test can run that scene or watch it being refused. A successful call shows in
// two places: the recorded strings and the machine reaching "Done" through FINISHED. The types
// must be registered before the scene loads, because the JSON refers to them by name.
class Counter : public engine::Component {
 public:
  std::vector<std::string> calls;
  void Bump() { calls.push_back("Bump"); }
  void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
  void Say(std::string s) { calls.push_back("Say " + s); }
};
// Adds no members, so any method called on it has to be found through its registered base type.
class LoudCounter : public Counter {};

void RegisterCounters() {
  static bool done = false;
  // SetUp runs before every test, but the types are registered only once per process.
  if (done) return;
  done = true;
  engine::RegisterComponent<Counter>("TestCounter")
      .Method("Bump", &Counter::Bump)
      .Method("Add", &Counter::Add)
      .Method("Say", &Counter::Say);
  engine::RegisterComponent<LoudCounter, Counter>("TestLoudCounter");
}

class CallMethodTest : public fsmtest::FsmTest {
 protected:
  void SetUp() override {
    FsmTest::SetUp();
    RegisterCounters();
  }
  // "Box" carries `counter` and a machine that runs `call` in its start state.
  engine::Status LoadCall(const std::string& call, const std::string& counter = "TestCounter") {
    // The parts are joined as raw JSON: `call` must be a complete action object, while `counter`
    // is a bare type name whose quotes come from the surrounding text. The variables n = 5 and
    // word = "hi" are there for arguments given as {"var": ...}.
    return Load(R"({"objects": [{"name": "Box", "components": [{"type": ")" + counter + R"("},
        {"type": "Fsm", "variables": [{"name": "n", "type": "int", "value": 5},
                                       {"name": "word", "type": "string", "value": "hi"}],
         "states": [{"name": "Idle", "actions": [)" +
                call + R"(], "transitions": {"FINISHED": "Done"}}, {"name": "Done"}]}]}]})");
  }
  std::vector<std::string> Calls() const {
    // Needs a loaded "Box" with a Counter or a type derived from it. The list is returned by
    // value, so it does not depend on the object staying alive.
    return engine::World::Get().Find("Box")->GetComponent<Counter>()->calls;
  }
};

TEST_F(CallMethodTest, CallsTheMethodWithItsArgumentAndFinishes) {
  struct Case {
    const char* call;
    const char* counter;
    const char* seen;
  };
  // The last case names TestCounter while Box carries TestLoudCounter, which covers lookup through
  // the base type.
  const Case cases[] = {
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Bump"})", "TestCounter", "Bump"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Add", "argument": 3})", "TestCounter",
       "Add 3"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Add", "argument": {"var": "n"}})",
       "TestCounter", "Add 5"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Say", "argument": {"var": "word"}})",
       "TestCounter", "Say hi"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Bump"})", "TestLoudCounter", "Bump"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    engine::Status loaded = LoadCall(c.call, c.counter);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    // One frame has to cover the whole path: start, call, FINISHED and the move to "Done".
    Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{c.seen}));
    EXPECT_EQ(FsmOn("Box")->activeStateName(), "Done");
    // Every case loads another "Box", so the old one is removed to keep Find and the recorded
    // calls from mixing two cases.
    engine::World::Get().DestroyImmediate(engine::World::Get().Find("Box"));
  }
}

TEST_F(CallMethodTest, AnObjectWithoutTheComponentIsReportedAndTheActionStillFinishes) {
  // The type and method exist, so loading succeeds; that Box lacks the component shows only when
  // the action runs.
  ASSERT_TRUE(Load(R"({"objects": [{"name": "Box", "components": [
      {"type": "Fsm", "states": [{"name": "Idle", "actions": [
        {"type": "CallMethod", "component": "TestCounter", "method": "Bump"}],
        "transitions": {"FINISHED": "Done"}}, {"name": "Done"}]}]}]})")
                  .ok());
  Frames(1);
  EXPECT_EQ(FsmOn("Box")->activeStateName(), "Done");
  EXPECT_THAT(LogLines(), ::testing::Contains(HasSubstr("'Box' has no TestCounter.Bump")));
}

TEST_F(CallMethodTest, NamesAndArgumentsThatCannotWorkAreRefusedAtLoad) {
  struct Case {
    const char* call;
    const char* problem;
  };
  // SetIntValue is an action type, so its row shows that a registered name of the wrong kind is
  // refused like an unknown one.
  const Case cases[] = {
      {R"({"type": "CallMethod", "component": "Nope", "method": "Bump"})", "unknown component type \"Nope\""},
      {R"({"type": "CallMethod", "component": "SetIntValue", "method": "Bump"})",
       "unknown component type \"SetIntValue\""},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Bumpp"})",
       "TestCounter has no invokable method \"Bumpp\""},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Add"})",
       "TestCounter.Add takes an argument (int)"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Add", "argument": "three"})",
       "TestCounter.Add takes int, the argument is string"},
      {R"({"type": "CallMethod", "component": "TestCounter", "method": "Bump", "argument": 1})",
       "TestCounter.Bump takes no argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    engine::Status loaded = LoadCall(c.call);
    ASSERT_FALSE(loaded.ok());
    EXPECT_THAT(loaded.message(),
                HasSubstr("test.scene.json: object 'Box': field 'Fsm.states[Idle].actions[0:CallMethod]': " +
                          std::string(c.problem)));
  }
}

}  // namespace
