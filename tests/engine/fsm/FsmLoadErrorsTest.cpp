// Content errors in machines are reported when the scene loads, naming the
// file, the object, the state, the action and the parameter.

#include "FsmTestSupport.h"

namespace {

using ::testing::HasSubstr;

// Feeds broken machine definitions to the loader and checks both the place and the reason it
// reports. Each row of the table holds one definition with the expected field path and a piece of
// the expected message, and the parameterized test loads it on an object called "Door". A row
// passes only if loading fails and both texts appear in the message. The closing test covers the
// opposite case, an unusual but valid definition that must load.
struct LoadErrorCase {
  // Becomes the last part of the test's name, so it must be unique in the table and, by
  // GoogleTest's rules, contain only letters, digits and underscores.
  const char* name;
  const char* fsm;    // the Fsm component's JSON
  // Starts with the word "field" and includes both quotes. The closing quote pins the end of the
  // path, so a message that points to a deeper field, such as a parameter instead of its action,
  // does not match.
  const char* where;  // expected field path
  // Matched on its own anywhere in the message, so it needs only the telling part of the text.
  const char* problem;
};

// The paths show how places are named. A state appears by name, but a duplicate by index, as in
// states[1], since its name would fit two. An action appears as index and type, as in
// actions[0:Wait], or as a bare index when the type is unknown. A fault in one parameter adds that
// parameter's name; a check across several, such as two compareTo values against one sendEvent,
// stops at the action. Keep one fault per row, so that the expected path stays unambiguous.
// SetGlobalOfAnotherType relies on LWGlobalCurStage being an existing int global.
const LoadErrorCase kCases[] = {
    {"UnknownAction",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [ { "type": "Nope" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0]'", "unknown action type \"Nope\""},
    {"UnknownParameter",
     R"({ "type": "Fsm", "variables": [ { "name": "n", "type": "int" } ], "states": [ { "name": "Idle", "actions": [
        { "type": "SetIntValue", "intVariable": { "var": "n" }, "intVale": 1 } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SetIntValue].intVale'", "unknown parameter \"intVale\""},
    {"TransitionToUnknownState",
     R"({ "type": "Fsm", "events": ["GO"], "states": [ { "name": "Idle", "transitions": { "GO": "Opn" } } ] })",
     "field 'Fsm.states[Idle].transitions.GO'", "unknown state \"Opn\""},
    {"TransitionOnUnknownEvent",
     R"({ "type": "Fsm", "events": ["GO"], "states": [ { "name": "Idle", "transitions": { "GOO": "Idle" } } ] })",
     "field 'Fsm.states[Idle].transitions.GOO'", "unknown event \"GOO\""},
    {"GlobalTransitionToUnknownState",
     R"({ "type": "Fsm", "events": ["GO"], "globalTransitions": { "GO": "Away" }, "states": [ { "name": "Idle" } ] })",
     "field 'Fsm.globalTransitions.GO'", "unknown state \"Away\""},
    {"ActionEventNotDeclared",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [ { "type": "Wait", "finishEvent": "DONE" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:Wait].finishEvent'", "unknown event \"DONE\""},
    {"UnknownVariable",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "IntAdd", "intVariable": { "var": "digit" } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntAdd].intVariable'", "unknown variable \"digit\""},
    {"VariableOfAnotherType",
     R"({ "type": "Fsm", "variables": [ { "name": "digit", "type": "float" } ], "states": [ { "name": "Idle",
        "actions": [ { "type": "IntAdd", "intVariable": { "var": "digit" } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntAdd].intVariable'", "is float, the parameter takes int"},
    {"UnknownGlobal",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "IntAdd", "intVariable": { "global": "NoSuchGlobal" } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntAdd].intVariable'", "unknown global variable \"NoSuchGlobal\""},
    {"UnknownStartState", R"({ "type": "Fsm", "startState": "Nope", "states": [ { "name": "Idle" } ] })",
     "field 'Fsm.startState'", "unknown state \"Nope\""},
    {"ConstantOfTheWrongKind",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [ { "type": "IntAdd", "add": "two" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntAdd].add'", "expected an integer"},
    {"MalformedBinding",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [ { "type": "IntAdd", "add": { "var": 3 } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntAdd].add'", "needs a variable name"},
    {"ActionsOwnCheck",
     R"({ "type": "Fsm", "events": ["A"], "states": [ { "name": "Idle", "actions": [
        { "type": "IntSwitch", "compareTo": [1, 2], "sendEvent": ["A"] } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:IntSwitch]'", "compareTo has 2 values but sendEvent has 1"},
    {"StoreValueNotBound",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "GetFsmVariable", "variableName": "x", "storeValue": 3 } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:GetFsmVariable]'", "storeValue must be bound"},
    {"SetUnknownGlobal",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "SetGlobalVariable", "variableName": "Nope", "value": 1 } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SetGlobalVariable]'", "unknown global variable \"Nope\""},
    {"SetGlobalOfAnotherType",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "SetGlobalVariable", "variableName": "LWGlobalCurStage", "value": "two" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SetGlobalVariable]'", "is int; the value is string"},
    {"ReferenceToUnknownId",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [
        { "type": "SetPosition", "gameObject": { "ref": "nobody" } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SetPosition].gameObject'", "unknown id \"nobody\""},
    {"ReferenceInsideAnEventTarget",
     R"({ "type": "Fsm", "events": ["E"], "states": [ { "name": "Idle", "actions": [
        { "type": "SendEvent", "sendEvent": "E", "eventTarget": { "target": "gameObject", "gameObject": { "ref": "x" } } } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SendEvent].eventTarget.gameObject'", "unknown id \"x\""},
    {"UnknownEventTargetKind",
     R"({ "type": "Fsm", "events": ["E"], "states": [ { "name": "Idle", "actions": [
        { "type": "SendEvent", "sendEvent": "E", "eventTarget": "everyone" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SendEvent].eventTarget'", "\"everyone\" is not one of"},
    {"DuplicateState", R"({ "type": "Fsm", "states": [ { "name": "Idle" }, { "name": "Idle" } ] })",
     "field 'Fsm.states[1]'", "duplicate state \"Idle\""},
    {"UnknownStateKey", R"({ "type": "Fsm", "states": [ { "name": "Idle", "actoins": [] } ] })",
     "field 'Fsm.states[Idle].actoins'", "unknown state key"},
    {"UnknownVariableType", R"({ "type": "Fsm", "variables": [ { "name": "x", "type": "double" } ] })",
     "field 'Fsm.variables'", "unknown type \"double\""},
    {"DuplicateEvent", R"({ "type": "Fsm", "events": ["A", "A"] })", "field 'Fsm.events'",
     "duplicate event \"A\""},
    {"SetSpriteWithoutASprite",
     R"({ "type": "Fsm", "states": [ { "name": "Idle", "actions": [ { "type": "SetSprite" } ] } ] })",
     "field 'Fsm.states[Idle].actions[0:SetSprite]'", "no \"sprite\" given"},
};

// WithParamInterface adds the parameter to a fixture that already has its test base class. The
// plain TEST_F below shares this fixture but has no parameter, so it must not call GetParam().
class FsmLoadErrorsTest : public fsmtest::FsmTest, public ::testing::WithParamInterface<LoadErrorCase> {};

TEST_P(FsmLoadErrorsTest, NamesFileObjectStateActionAndParameter) {
  const LoadErrorCase& c = GetParam();
  // The object name has to agree with the 'Door' in the expected prefix below.
  engine::Status s = LoadMachine(c.fsm, "Door");
  // Ends the test at once when a broken definition loads, as there would be no error message to
  // examine.
  ASSERT_FALSE(s.ok());
  // File, object and path are checked as one joined string, so the path must follow the object
  // name directly. For UnknownStartState that is "test.scene.json: object 'Door': field
  // 'Fsm.startState'".
  EXPECT_THAT(s.message(), HasSubstr("test.scene.json: object 'Door': " + std::string(c.where)));
  EXPECT_THAT(s.message(), HasSubstr(c.problem));
}

// The lambda names each test after its row, so a failure reads ".../UnknownAction" instead of
// ".../0", and reordering the table does not rename tests.
INSTANTIATE_TEST_SUITE_P(Cases, FsmLoadErrorsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both lookups point forward: the action binds "n" and the transition uses GO before either is
// declared. Resolving names while still reading the states would refuse this machine.
TEST_F(FsmLoadErrorsTest, EventsMayBeDeclaredAfterTheStatesThatUseThem) {
  // Field order in the file does not matter: checks run once all are read.
  EXPECT_TRUE(LoadMachine(R"({ "type": "Fsm",
    "states": [ { "name": "Idle", "actions": [ { "type": "IntAdd", "intVariable": { "var": "n" } } ],
                  "transitions": { "GO": "Idle" } } ],
    "variables": [ { "name": "n", "type": "int" } ], "events": ["GO"] })")
                  .ok());
}

}  // namespace
