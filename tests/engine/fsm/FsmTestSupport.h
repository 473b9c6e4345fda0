#pragma once
// Fixture and helpers for state-machine tests: a headless engine, machines
// loaded from JSON text through the scene loader, a probe action that writes
// every hook it receives to a journal, and the machine log captured.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Status.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/log/LogCapture.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace fsmtest {

// Records "label:hook" for each hook; can finish, consume and send.
class Probe : public engine::FsmStateAction {
 public:
  engine::FsmString label;
  engine::FsmBool finishOnEnter = false;
  engine::FsmInt finishAfterUpdates = 0;  // 0: never
  engine::FsmString consume;              // event name to consume
  engine::FsmEvent sendOnEnter;           // to the own machine
  engine::FsmString switchOnEnter;        // state to switch the own machine to

  static std::vector<std::string>& Journal();

  void Awake() override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  bool OnEvent(engine::FsmEventId event) override;
  void Disarm() override;
  void Rearm() override;

 private:
  int m_updates = 0;
};

void RegisterTestActions();

class FsmTest : public testsupport::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the objects of a scene document given as JSON text into the
  // active scene ("test.scene.json" in messages).
  engine::Status Load(const std::string& sceneJson);
  // A scene with one object `objectName` holding one Fsm component given as JSON.
  engine::Status LoadMachine(const std::string& fsmJson, const std::string& objectName = "Box");

  engine::Fsm* FsmOn(const std::string& objectName, const std::string& fsmName = "");
  void Frames(int n) { testsupport::RunFrames(*m_engine, n); }
  std::vector<std::string>& journal() { return Probe::Journal(); }
  // Log lines of that level or worse.
  std::vector<std::string> LogLines(engine::log::Level atLeast = engine::log::Level::Warn) const {
    return m_log.Messages(atLeast);
  }

  std::unique_ptr<engine::Engine> m_engine;
  engine::log::Capture m_log;
};

}  // namespace fsmtest
