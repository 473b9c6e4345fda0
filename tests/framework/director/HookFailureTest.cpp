// Game code that throws stops only its own call: the frame goes on, the next
// frame runs every other component, and the report names the object, the
// component and the hook.

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSet.h"
#include "framework/events/Delegate.h"
#include "framework/schedule/TBSchedule.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUICtrlTemplate.h"
#include "framework/ui/UIFrameworkTest.h"
#include "support/HeadlessEngine.h"

namespace uitest {
namespace {

using Tamber::TBEventArgs;
using Tamber::TBEventManager;
using Tamber::TBLoopHandler;
using Tamber::TBSchedule;
using Tamber::TBUIEvent;
using Tamber::TBUIMananger;
using Tamber::TBUIVo;

// The first panel has a template but a failing show hook; the second is registered with a path for
// which no template is written.
constexpr int kThrowingPanel = 41;
constexpr int kMissingPanel = 42;
constexpr const char* kBoomEvent = "HookFailureTest.Boom";

// Empty on purpose: the panel needs a view type of its own that its prefab can name.
class PanelView : public Tamber::TBUIBaseView {};

// A panel whose show hook fails.
class ThrowingCtrl : public Tamber::TBUICtrlTemplate<PanelView> {
 public:
  explicit ThrowingCtrl(TBUIVo vo) : TBUICtrlTemplate(std::move(vo)) {}

 protected:
  void showed() override { throw std::runtime_error("showed failed"); }
};

class ThrowingAction : public engine::FsmStateAction {
 public:
  void OnUpdate() override { throw std::runtime_error("action failed"); }
};

// The ways Faulty can fail. The state machine case is not among them, since its failing code is an
// action rather than this component.
enum class Fault { Update, EventInTick, Routine, UIHook, MissingPanel };

// Fails in the way its fault says, every frame (the routine once).
class Faulty : public engine::Component {
 public:
  Fault fault = Fault::Update;

  void Start() override {
    if (fault == Fault::EventInTick) {
      // The handler throws inside ExecuteEvent, which Tick calls from the director's scheduler
      // pass. The exception thus surfaces in TBSchedule.Update, and the report names the
      // director's object instead of Culprit.
      TBEventManager::SP()->AddEvent(
          kBoomEvent,
          [](const std::string&, const TBEventArgs&) { throw std::runtime_error("handler failed"); }, this);
      TBSchedule::SP()->AddScheduleEntry(TBLoopHandler::Bind<&Faulty::Tick>(this), this);
    }
    if (fault == Fault::Routine) engine::RoutineSet::Of(*this).Start(Fail(), "Fail");
  }
  void Update() override {
    switch (fault) {
      case Fault::Update:
        throw std::runtime_error("update failed");
      case Fault::UIHook:
        // The panel is shown from within this call, so the exception from its hook comes out of
        // Update and is reported against this component.
        Show(kThrowingPanel);
        break;
      case Fault::MissingPanel:
        Show(kMissingPanel);
        break;
      // The remaining faults were set up in Start and need nothing here.
      default:
        break;
    }
  }
  // Handlers and schedule entries point at this component, so they must go with it. Either service
  // may already be gone when the object is destroyed, hence the checks.
  void OnDestroy() override {
    if (TBEventManager* events = TBEventManager::SP()) events->RemoveAllEvent(this);
    if (TBSchedule* schedule = TBSchedule::SP()) schedule->RemoveAllSchedule(this);
  }

 private:
  void Tick(float) { TBEventManager::SP()->ExecuteEvent(kBoomEvent); }
  static void Show(int uiid) { TBEventManager::SP()->ExecuteEvent(TBUIEvent::UIShow, {std::any(uiid)}); }
  static engine::Routine Fail() {
    // Waiting a frame first makes the exception come from a resumed routine and not from the Start
    // call that launched it.
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

// Counts its hooks and the director's scheduler passes.
class Witness : public engine::Component {
 public:
  int updates = 0;
  int lateUpdates = 0;
  int ticks = 0;

  // Adds an entry to the same scheduler pass in which the event fault throws, so ticks shows
  // whether that pass still reached the others.
  void Start() override {
    TBSchedule::SP()->AddScheduleEntry(TBLoopHandler::Bind<&Witness::Tick>(this), this);
  }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void OnDestroy() override {
    if (TBSchedule* schedule = TBSchedule::SP()) schedule->RemoveAllSchedule(this);
  }

 private:
  void Tick(float) { ++ticks; }
};

struct FailureCase {
  const char* name;
  // Run inside the test body, when the engine and the framework's services exist, and not when the
  // cases are listed.
  std::function<void()> install;
  const char* report;  // what the stderr line holds
};

class HookFailureTest : public UIFrameworkTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  void RegisterTestTypes() override {
    // Several cases can run in one process, while the type is to be registered once.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterComponent<PanelView, Tamber::TBUIBaseView>("HookFailurePanelView");
  }
  void BeforeStart() override {
    // The type named here must match the name given in RegisterTestTypes, or the panel would have
    // no view.
    m_root.Write(
        "Panels/Throwing.prefab.json",
        R"({"objects": [{"name": "ThrowingPanel", "components": [{"type": "HookFailurePanelView"}]}]})");
  }
  void SetUp() override {
    // The base set-up comes first because the UI manager used below has to exist.
    UIFrameworkTest::SetUp();
    m_engine = testsupport::MakeHeadlessEngine();
    TBUIMananger::SP()->RegisterUICtrl(kThrowingPanel, std::make_unique<ThrowingCtrl>(TBUIVo::Create(
                                                           kThrowingPanel, "Panels/Throwing", 0, false)));
    TBUIMananger::SP()->RegisterUICtrl(kMissingPanel, std::make_unique<ThrowingCtrl>(TBUIVo::Create(
                                                          kMissingPanel, "Panels/Missing", 0, false)));
  }
  void TearDown() override {
    // The engine goes before the framework is taken down, not with the fixture's members
    // afterwards.
    m_engine.reset();
    UIFrameworkTest::TearDown();
  }

  std::unique_ptr<engine::Engine> m_engine;
};

void AddFaulty(Fault fault) {
  engine::GameObject* go = engine::GameObject::Create("Culprit");
  // Kept inactive until the fault is chosen, so that no hook runs with the default Update fault.
  go->SetActive(false);
  go->AddComponent<Faulty>()->fault = fault;
  go->SetActive(true);
}

TEST_P(HookFailureTest, TheFrameGoesOnAndTheReportNamesObjectComponentAndHook) {
  GetParam().install();
  // Created last, so it runs after the failing code in every phase.
  auto* witness = engine::GameObject::Create("Witness")->AddComponent<Witness>();

  // Starts capturing after the set-up, so the messages checked below come from the three frames.
  engine::log::Capture log;
  // Three frames leave room for the routine, which throws a frame after it starts, and show that a
  // fault repeated every frame does not wear the loop down.
  for (int frame = 1; frame <= 3; ++frame) {
    // Two separate demands: the exception must not escape from Frame, and Frame must not turn it
    // into a failed status.
    EXPECT_NO_THROW({
      const engine::Status s = m_engine->Frame();
      EXPECT_TRUE(s.ok()) << s.message();
    }) << "frame "
       << frame;
  }
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);

  // A count below 3 would mean that some frame was cut short before it reached the witness.
  EXPECT_EQ(witness->updates, 3);
  EXPECT_EQ(witness->lateUpdates, 3);
  EXPECT_EQ(witness->ticks, 3);  // the director's scheduler pass ran every frame
  // One matching error is enough: most faults report again every frame, and a line may hold more
  // text around the expected part.
  EXPECT_THAT(err, ::testing::Contains(::testing::HasSubstr(GetParam().report)));
}

// The expected texts show who is blamed: the component whose hook was running, even if the
// exception began deeper down, as with a panel shown from Update. The last argument turns the case
// name into the test's suffix, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, HookFailureTest,
    ::testing::Values(FailureCase{"Update", [] { AddFaulty(Fault::Update); },
                                  "Culprit: Faulty: Update: exception: update failed"},
                      FailureCase{"EventHandlerInTheDirectorTick", [] { AddFaulty(Fault::EventInTick); },
                                  "TBDirectorGo: TBDirectorGo: TBSchedule.Update: exception: handler failed"},
                      FailureCase{"Routine", [] { AddFaulty(Fault::Routine); },
                                  "Culprit: Faulty: routine 'Fail': exception: routine failed"},
                      FailureCase{
                          "StateMachineAction",
                          [] {
                            // Needs no Faulty: the action throws on each update of the machine's
                            // one state, and the report names the action within the Fsm component.
                            engine::GameObject* go = engine::GameObject::Create("Machine");
                            go->AddComponent<engine::Fsm>()->AddState("Run").AddAction<ThrowingAction>();
                          },
                          "Machine: Fsm: ThrowingAction.OnUpdate: exception: action failed"},
                      FailureCase{"UIHook", [] { AddFaulty(Fault::UIHook); },
                                  "Culprit: Faulty: Update: exception: showed failed"},
                      FailureCase{"ShowOfAPanelWithoutTemplate", [] { AddFaulty(Fault::MissingPanel); },
                                  "Culprit: Faulty: Update: exception: UI 42: no view template "
                                  "\"Panels/Missing\""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uitest
