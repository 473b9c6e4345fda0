// Variables: local and global, bound and unbound parameters, typed access,
// and machines copied from a template binding to their own variables.

#include "FsmTestSupport.h"
#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/actions/IntAdd.h"
#include "engine/log/GccWarnings.h"
#include "engine/reflect/TypeInfo.h"
#include "nlohmann/json.hpp"

namespace {

using engine::FsmVarType;

// Machines are loaded from JSON or built in code, run for a frame or sent events, and then judged
// by the variables they leave behind. Local variables belong to one Fsm and are found through it,
// while globals live in the single FsmGlobals instance and are shared by the machines that bind
// their name. Binding problems surface in two ways: loading returns a failed Status, whereas a
// parameter bound in code is reported in the error log after a frame. Tests that move the resource
// root do so before loading a machine.
class FsmVariablesTest : public fsmtest::FsmTest {};

TEST_F(FsmVariablesTest, DeclaredVariablesHaveTheirTypesAndValues) {
  ASSERT_TRUE(Load(R"({ "objects": [ { "id": "box", "name": "Box", "components": [ { "type": "Fsm",
    "variables": [
      { "name": "i", "type": "int", "value": 3 },
      { "name": "f", "type": "float", "value": 0.5 },
      { "name": "b", "type": "bool", "value": true },
      { "name": "s", "type": "string", "value": "hi" },
      { "name": "v2", "type": "vector2", "value": [1, 2] },
      { "name": "v3", "type": "vector3", "value": [1, 2, 3] },
      { "name": "c", "type": "color", "value": "#FF000080" },
      { "name": "go", "type": "gameObject", "value": { "ref": "box" } },
      { "name": "o", "type": "object", "value": { "ref": "box", "component": "Fsm" } },
      { "name": "none", "type": "gameObject" } ],
    "states": [ { "name": "A" } ] } ] } ] })")
                  .ok());
  engine::Fsm* fsm = FsmOn("Box");
  EXPECT_EQ(fsm->FindVariable("i", FsmVarType::Int)->GetInt(), 3);
  // A lookup with a type needs both name and type to match, so the int "i" gives null when asked
  // for as a float.
  EXPECT_EQ(fsm->FindVariable("i", FsmVarType::Float), nullptr);
  EXPECT_FLOAT_EQ(fsm->FindVariable("f")->GetFloat(), 0.5f);
  EXPECT_TRUE(fsm->FindVariable("b")->GetBool());
  EXPECT_EQ(fsm->FindVariable("s")->GetString(), "hi");
  EXPECT_EQ(fsm->FindVariable("v2")->GetVector2(), (engine::Vec2{1, 2}));
  EXPECT_EQ(fsm->FindVariable("v3")->GetVector3(), (engine::Vec3{1, 2, 3}));
  // The last two digits are the alpha byte: 0x80 is 128, and 128 / 255 is about 0.502 rather than
  // exactly one half.
  EXPECT_NEAR(fsm->FindVariable("c")->GetColor().a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(fsm->FindVariable("go")->GetGameObject(), fsm->gameObject());
  // The reference names the very component that declares the variable, so a machine must be able
  // to point at itself while it loads.
  EXPECT_EQ(fsm->FindVariable("o")->GetObject(), fsm);
  // Here the variable exists but holds no object; in the next check the variable itself is absent,
  // and FindVariable returns null.
  EXPECT_EQ(fsm->FindVariable("none")->GetGameObject(), nullptr);
  EXPECT_EQ(fsm->FindVariable("missing"), nullptr);
}

TEST_F(FsmVariablesTest, BoundParametersReadAndWriteTheirVariables) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm",
    "variables": [ { "name": "n", "type": "int", "value": 1 }, { "name": "step", "type": "int", "value": 10 } ],
    "states": [ { "name": "A", "actions": [
      { "type": "IntAdd", "intVariable": { "var": "n" }, "add": { "var": "step" } },
      { "type": "IntAdd", "intVariable": { "var": "step" }, "add": 5 } ] } ] })")
                  .ok());
  // Both actions run in this one frame, in listed order: n becomes 1 + 10 = 11, then step becomes
  // 10 + 5 = 15. The reverse order would leave n at 16.
  Frames(1);
  EXPECT_EQ(FsmOn("Box")->FindVariable("n")->GetInt(), 11);
  EXPECT_EQ(FsmOn("Box")->FindVariable("step")->GetInt(), 15);
}

TEST_F(FsmVariablesTest, UnboundParameterIsNoneAndWritesNoVariable) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm",
    "variables": [ { "name": "n", "type": "int", "value": 7 } ],
    "states": [ { "name": "A", "actions": [ { "type": "IntAdd", "intVariable": null, "add": 2 } ] } ] })")
                  .ok());
  // The static cast is unchecked, so it relies on action 0 of state 0 being the IntAdd declared
  // above.
  auto& action = static_cast<engine::IntAdd&>(FsmOn("Box")->state(0).action(0));
  EXPECT_TRUE(action.intVariable.IsNone());
  EXPECT_FALSE(action.intVariable.UsesVariable());
  EXPECT_FALSE(action.add.IsNone());
  Frames(1);
  // The add of 2 has no target, so n keeps 7 instead of becoming 9, although it is the machine's
  // sole int variable.
  EXPECT_EQ(FsmOn("Box")->FindVariable("n")->GetInt(), 7);
  EXPECT_EQ(action.intVariable.variable(), nullptr);
}

TEST_F(FsmVariablesTest, GlobalVariablesAreSharedByName) {
  // Declared before loading, so that the name exists when the two machines bind to it.
  engine::FsmGlobals::Get().Declare("TestCounter", FsmVarType::Int);
  ASSERT_TRUE(Load(R"({ "objects": [
    { "name": "A", "components": [ { "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "IntAdd", "intVariable": { "global": "TestCounter" }, "add": 2 } ] } ] } ] },
    { "name": "B", "components": [ { "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "IntAdd", "intVariable": { "global": "TestCounter" }, "add": 3 } ] } ] } ] } ] })")
                  .ok());
  Frames(1);
  // The sum 0 + 2 + 3 is the same whichever object runs first, so the check does not depend on
  // update order.
  EXPECT_EQ(engine::FsmGlobals::Get().Find("TestCounter", FsmVarType::Int)->GetInt(), 5);
  // Resetting clears the value but keeps the declaration: the Find below still returns a variable,
  // now holding 0.
  engine::FsmGlobals::Get().ResetValues();
  EXPECT_EQ(engine::FsmGlobals::Get().Find("TestCounter")->GetInt(), 0);
}

TEST_F(FsmVariablesTest, ProjectGlobalsComeFromTheGlobalsFile) {
  // The pointer is taken before the machine loads and read after it ran, so the global must stay
  // at the same address throughout.
  engine::FsmVariable* stage = engine::FsmGlobals::Get().Find("LWGlobalCurStage", FsmVarType::Int);
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "SetGlobalVariable", "variableName": "LWGlobalCurStage", "value": 3 } ] } ] })")
                  .ok());
  Frames(1);
  EXPECT_EQ(stage->GetInt(), 3);
}

TEST_F(FsmVariablesTest, AssignConvertsBetweenCompatibleTypesOnly) {
  engine::FsmVariable i("i", FsmVarType::Int), f("f", FsmVarType::Float), s("s", FsmVarType::String),
      v2("v2", FsmVarType::Vector2), v3("v3", FsmVarType::Vector3);
  f.SetFloat(2.6f);
  // Float to int rounds to the nearest value: 2.6 becomes 3, where truncation would give 2.
  EXPECT_TRUE(i.AssignFrom(f));
  EXPECT_EQ(i.GetInt(), 3);
  EXPECT_TRUE(f.AssignFrom(i));
  EXPECT_FLOAT_EQ(f.GetFloat(), 3.0f);
  v3.SetVector3({1, 2, 3});
  // Narrowing a vector drops z, so (1, 2, 3) arrives as (1, 2).
  EXPECT_TRUE(v2.AssignFrom(v3));
  EXPECT_EQ(v2.GetVector2(), (engine::Vec2{1, 2}));
  // GCC 12 false positive on an inlined std::string assign, PR 105329.
  ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
  s.SetString("x");
  ENGINE_GCC_IGNORE_END
  EXPECT_FALSE(i.AssignFrom(s));
  // A refused assignment must leave the target untouched, so i still holds the 3 from the float.
  EXPECT_EQ(i.GetInt(), 3);
}

TEST_F(FsmVariablesTest, CodeBoundParameterIsResolvedWhenTheMachinePrepares) {
  engine::GameObject* go = engine::GameObject::Create("Coded");
  auto* fsm = go->AddComponent<engine::Fsm>();
  fsm->AddVariable("n", FsmVarType::Int)->SetInt(4);
  engine::FsmState& s = fsm->AddState("A");
  auto& add = s.AddAction<engine::IntAdd>();
  add.Bind(add.intVariable, "n");
  add.add = 6;
  Frames(1);
  EXPECT_EQ(fsm->FindVariable("n")->GetInt(), 10);
}

TEST_F(FsmVariablesTest, CodeBoundParameterOfAnotherTypeIsReportedAndLeftUnbound) {
  engine::GameObject* go = engine::GameObject::Create("Coded");
  auto* fsm = go->AddComponent<engine::Fsm>();
  // The expected error quotes the machine, object and state names, so they are set to known values
  // here.
  fsm->SetFsmName("M");
  fsm->AddVariable("n", FsmVarType::Float)->SetFloat(1.5f);
  auto& add = fsm->AddState("A").AddAction<engine::IntAdd>();
  add.Bind(add.intVariable, "n");
  Frames(1);
  // Binding is stricter than AssignFrom: a float could be converted to an int, but an int
  // parameter does not bind to a float variable.
  EXPECT_EQ(add.intVariable.variable(), nullptr);
  EXPECT_FLOAT_EQ(fsm->FindVariable("n")->GetFloat(), 1.5f);
  // This must be an ASSERT, because the next check indexes the first line; it also shows that the
  // error is logged just once.
  ASSERT_EQ(LogLines(engine::log::Level::Error).size(), 1u);
  EXPECT_THAT(LogLines(engine::log::Level::Error)[0],
              ::testing::HasSubstr("Fsm 'M' on 'Coded': state 'A': action IntAdd: variable 'n' is float"));
}

TEST_F(FsmVariablesTest, CopiesOfAMachineBindToTheirOwnVariables) {
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "events": ["ADD"],
    "variables": [ { "name": "n", "type": "int", "value": 0 } ],
    "states": [
      { "name": "Idle", "transitions": { "ADD": "Add" } },
      { "name": "Add", "actions": [ { "type": "IntAdd", "intVariable": { "var": "n" }, "add": 1 } ],
        "transitions": { "FINISHED": "Idle" } } ] })",
                          "Template")
                  .ok());
  engine::GameObject* tpl = engine::World::Get().Find("Template");
  engine::GameObject* copy1 = engine::Instantiate(*tpl);
  engine::GameObject* copy2 = engine::Instantiate(*tpl);
  Frames(1);
  engine::Fsm::FindOn(*copy1, "")->SendEvent("ADD");
  // State Add has no transition for ADD, so this second event counts only if FINISHED has already
  // returned the machine to Idle. No frame passes between the two sends.
  engine::Fsm::FindOn(*copy1, "")->SendEvent("ADD");
  engine::Fsm::FindOn(*copy2, "")->SendEvent("ADD");
  EXPECT_EQ(engine::Fsm::FindOn(*copy1, "")->FindVariable("n")->GetInt(), 2);
  EXPECT_EQ(engine::Fsm::FindOn(*copy2, "")->FindVariable("n")->GetInt(), 1);
  // Copies still bound to the template's variable would have raised this one to 3.
  EXPECT_EQ(engine::Fsm::FindOn(*tpl, "")->FindVariable("n")->GetInt(), 0);
}

TEST_F(FsmVariablesTest, SavedMachineKeepsParameterFormsAndVariables) {
  // Optional settings such as realTime and everyFrame are written out even when false, because the
  // saved JSON is compared for full equality.
  const char* fsmJson = R"({ "type": "Fsm", "name": "M", "startState": "A", "restartOnEnable": false,
    "events": ["GO"], "globalTransitions": { "GO": "A" },
    "variables": [ { "name": "n", "type": "int", "value": 2 }, { "name": "t", "type": "float", "value": 0.25 } ],
    "states": [ { "name": "A", "actions": [
        { "type": "Wait", "time": { "var": "t" }, "finishEvent": "GO", "realTime": false },
        { "type": "IntAdd", "intVariable": { "var": "n" }, "add": { "global": "LWGlobalCurStage" },
          "everyFrame": true },
        { "type": "SetIntValue", "intVariable": null, "intValue": 4, "everyFrame": false } ],
      "transitions": { "FINISHED": "A" } } ] })";
  ASSERT_TRUE(LoadMachine(fsmJson).ok());
  engine::Fsm* fsm = FsmOn("Box");
  const engine::TypeInfo* info = engine::TypeRegistry::Get().TypeOf(*fsm);
  nlohmann::json saved = info->SaveFields(info->castObject(fsm));
  nlohmann::json expected = nlohmann::json::parse(fsmJson);
  // SaveFields writes the fields without the component's type name, so that key is removed before
  // comparing. The order of keys does not matter to the comparison.
  expected.erase("type");
  EXPECT_EQ(saved, expected) << saved.dump(2);
}

}  // namespace

namespace {

class FsmGlobalsFileTest : public fsmtest::FsmTest {};

TEST_F(FsmGlobalsFileTest, GlobalsFollowTheResourceRoot) {
  engine::Resources::SetRoot(LOCKWISE_TEST_DATA_DIR "/fsm/globals");
  ASSERT_TRUE(LoadMachine(R"({ "type": "Fsm", "variables": [ { "name": "s", "type": "string" } ],
    "states": [ { "name": "S", "actions": [
      { "type": "StringCompare", "stringVariable": { "global": "TestDataLevel" }, "compareTo": "s1",
        "storeResult": null } ] } ] })")
                  .ok());
  // No frame has run, so the action has not executed; the value comes with the globals under the
  // new root.
  EXPECT_EQ(engine::FsmGlobals::Get().Find("TestDataLevel")->GetString(), "s1");
}

TEST_F(FsmGlobalsFileTest, BrokenGlobalsFileFailsMachinesThatBindGlobals) {
  engine::Resources::SetRoot(LOCKWISE_TEST_DATA_DIR "/fsm/brokenglobals");
  // A machine that binds no global loads despite the broken file; the failure appears only once a
  // parameter needs a global.
  EXPECT_TRUE(LoadMachine(R"({ "type": "Fsm", "states": [ { "name": "S" } ] })").ok());
  engine::Status s = LoadMachine(R"({ "type": "Fsm", "states": [ { "name": "S", "actions": [
      { "type": "IntAdd", "intVariable": { "global": "Broken" } } ] } ] })",
                                 "Other");
  ASSERT_FALSE(s.ok());
  // The path gives the state by name and the action by index and type, so the faulty parameter can
  // be located in the JSON.
  EXPECT_THAT(s.message(), ::testing::HasSubstr("Fsm.states[S].actions[0:IntAdd].intVariable"));
  EXPECT_THAT(s.message(), ::testing::HasSubstr("FsmGlobals.json"));
  EXPECT_THAT(s.message(), ::testing::HasSubstr("unknown type \"integer\""));
}

}  // namespace
