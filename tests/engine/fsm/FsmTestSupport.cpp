/*
 * Supports state machine tests with an action that journals its callbacks and a fixture that loads
 * scenes from JSON text. SetUp registers the action, resets the journal and the FSM globals, and
 * makes the engine; a test then calls Load or LoadMachine, fetches the machine with FsmOn and
 * reads Probe::Journal.
 */
#include "FsmTestSupport.h"

#include <nlohmann/json.hpp>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/tween/Tween.h"

namespace fsmtest {

using engine::FsmEventId;

std::vector<std::string>& Probe::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Probe::Awake() { Journal().push_back(label.Value() + ":awake"); }

void Probe::OnEnter() {
  // A state can be entered again, so the count restarts on each entry.
  m_updates = 0;
  Journal().push_back(label.Value() + ":enter");
  SendEvent(sendOnEnter);
  if (!switchOnEnter.Value().empty()) Fsm()->SwitchState(switchOnEnter.Value());
  if (finishOnEnter.Value()) Finish();
}

void Probe::OnUpdate() {
  Journal().push_back(label.Value() + ":update");
  // Zero or less never finishes here, and the count then stays still. With 2, the second update
  // finishes.
  if (finishAfterUpdates.Value() > 0 && ++m_updates >= finishAfterUpdates.Value()) Finish();
}

void Probe::OnExit() { Journal().push_back(label.Value() + ":exit"); }

void Probe::Disarm() { Journal().push_back(label.Value() + ":disarm"); }

void Probe::Rearm() { Journal().push_back(label.Value() + ":rearm"); }

bool Probe::OnEvent(FsmEventId event) {
  Journal().push_back(label.Value() + ":event:" + event.name());
  // An empty consume claims no event.
  return !consume.Value().empty() && consume.Value() == event.name();
}

void RegisterTestActions() {
  // SetUp runs for each test, but registration must happen once per process.
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterAction<Probe, engine::FsmStateAction>("TestProbe")
      .Field("label", &Probe::label)
      .Field("finishOnEnter", &Probe::finishOnEnter)
      .Field("finishAfterUpdates", &Probe::finishAfterUpdates)
      .Field("consume", &Probe::consume)
      .Field("sendOnEnter", &Probe::sendOnEnter)
      .Field("switchOnEnter", &Probe::switchOnEnter);
}

void FsmTest::SetUp() {
  EngineTest::SetUp();
  RegisterTestActions();
  Probe::Journal().clear();
  ASSERT_TRUE(engine::FsmGlobals::Get().Reload().ok());
  engine::FsmGlobals::Get().ResetValues();
  m_engine = testsupport::MakeHeadlessEngine();
}

void FsmTest::TearDown() {
  engine::FsmGlobals::Get().ResetValues();
  EngineTest::TearDown();
}

engine::Status FsmTest::Load(const std::string& sceneJson) {
  // With exceptions off, bad JSON yields a discarded value, reported as a Status.
  nlohmann::json doc = nlohmann::json::parse(sceneJson, nullptr, false);
  if (doc.is_discarded()) return engine::Status::Error("test scene is not valid JSON");
  auto roots = engine::ObjectBuilder::BuildAll(doc, "test.scene.json");
  if (!roots.ok()) return roots.status();
  for (auto& root : *roots) engine::World::Get().AddRoot(std::move(root));
  return engine::Status::Ok();
}

engine::Status FsmTest::LoadMachine(const std::string& fsmJson, const std::string& objectName) {
  // Both strings are pasted in unescaped, so objectName must not contain quotes or backslashes.
  return Load(R"({ "objects": [ { "name": ")" + objectName + R"(", "components": [ )" + fsmJson + " ] } ] }");
}

engine::Fsm* FsmTest::FsmOn(const std::string& objectName, const std::string& fsmName) {
  engine::GameObject* go = engine::World::Get().Find(objectName);
  return go ? engine::Fsm::FindOn(*go, fsmName) : nullptr;
}

}  // namespace fsmtest
