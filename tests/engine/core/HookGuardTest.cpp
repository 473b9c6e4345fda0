// A hook, pointer handler or tween callback that throws is reported with its
// object, component and hook; the calls after it still happen.

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/events/EventData.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using ::testing::HasSubstr;

// Throws from the hook it is told to.
class Thrower : public engine::Component {
 public:
  // Static so that a test can choose the hook before a Thrower exists, which Awake needs. All
  // Throwers share it, hence the clearing in both SetUp and TearDown.
  static inline std::string failIn;

 protected:
  // An empty failIn equals no hook name, so nothing throws. The text, such as "Awake failed", is
  // looked for in the log later.
  void Check(const char* hook) {
    if (failIn == hook) throw std::runtime_error(std::string(hook) + " failed");
  }
  void Awake() override { Check("Awake"); }
  void OnEnable() override { Check("OnEnable"); }
  void Start() override { Check("Start"); }
  void Update() override { Check("Update"); }
  void LateUpdate() override { Check("LateUpdate"); }
  void OnDisable() override { Check("OnDisable"); }
  void OnDestroy() override { Check("OnDestroy"); }
};

// Added after the thrower: records which hooks reached it.
class Witness : public engine::Component {
 public:
  // Static because it is read after the component has been destroyed. Being a set, it counts a
  // hook once however many frames call it.
  static inline std::set<std::string> seen;

 protected:
  void Awake() override { seen.insert("Awake"); }
  void OnEnable() override { seen.insert("OnEnable"); }
  void Start() override { seen.insert("Start"); }
  void Update() override { seen.insert("Update"); }
  void LateUpdate() override { seen.insert("LateUpdate"); }
  void OnDisable() override { seen.insert("OnDisable"); }
  void OnDestroy() override { seen.insert("OnDestroy"); }
};

class ClickThrower : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("click failed"); }
};

class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
};

// Serves TEST_P and TEST_F alike. Only the parameterised test may call GetParam; the TEST_F cases
// have no parameter.
class HookGuardTest : public testsupport::EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Witness::seen.clear();
    Thrower::failIn.clear();
    m_engine = testsupport::MakeHeadlessEngine();
  }
  // Cleared before the base teardown, so a Thrower hook that runs from here on does not throw.
  void TearDown() override {
    Thrower::failIn.clear();
    EngineTest::TearDown();
  }
  void Frames(int n) {
    // Checks two things per frame: that no exception leaves Frame, and that the status it returns
    // is ok. Both are EXPECTs, so the remaining frames still run.
    for (int i = 0; i < n; ++i) EXPECT_NO_THROW(EXPECT_TRUE(m_engine->Frame().ok()));
  }
  std::unique_ptr<engine::Engine> m_engine;
};

TEST_P(HookGuardTest, AThrowingLifecycleHookIsReportedAndTheNextComponentStillGetsIt) {
  const std::string hook = GetParam();
  Thrower::failIn = hook;
  engine::log::Capture log;
  // The holder is switched off while the components are added, so both are in place, thrower
  // first, when activation sends Awake and OnEnable. Two frames then cover Start, Update and
  // LateUpdate, switching off gives OnDisable, and the destroy request plus one frame gives
  // OnDestroy.
  EXPECT_NO_THROW({
    GameObject* go = GameObject::Create("Holder");
    go->SetActive(false);
    go->AddComponent<Thrower>();
    go->AddComponent<Witness>();
    go->SetActive(true);
    Frames(2);
    go->SetActive(false);
    engine::World::Get().Destroy(go);
    Frames(1);
  });
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);
  // Witness comes after the thrower on the same object, so this is 0 if the exception cuts the
  // round of calls short.
  EXPECT_EQ(Witness::seen.count(hook), 1u);
  // For the hook "Start" the line must contain "Holder: Thrower: Start: exception: Start failed".
  EXPECT_THAT(err, ::testing::Contains(::testing::HasSubstr("Holder: Thrower: " + hook +
                                                            ": exception: " + hook + " failed")));
}

// The hook name doubles as the test name, which works because the names consist of letters only.
INSTANTIATE_TEST_SUITE_P(Hooks, HookGuardTest,
                         ::testing::Values("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable",
                                           "OnDestroy"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(HookGuardTest, AThrowingPointerHandlerLeavesTheOthersOnItsObject) {
  GameObject* go = GameObject::Create("Button");
  go->AddComponent<ClickThrower>();
  // Added after the thrower, so its click count shows whether delivery went on past the exception.
  auto* counter = go->AddComponent<ClickCounter>();
  engine::PointerEventData data;
  engine::log::Capture log;
  // Calls the dispatcher directly, so neither an event system nor a raycast takes part.
  EXPECT_NO_THROW(engine::ExecuteEvents::Execute(go, data, &engine::IPointerClickHandler::OnPointerClick));
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_THAT(err, ::testing::Contains(::testing::HasSubstr(
                       "Button: ClickThrower: IPointerClickHandler: exception: click failed")));
}

TEST_F(HookGuardTest, AThrowingTweenCallbackLeavesTheTweensRunning) {
  GameObject* go = GameObject::Create("Mover");
  // The callback throws from inside a frame, when the tween ends, and not from this call. Frames
  // therefore checks that the exception does not escape.
  engine::Tweens::MoveLocalX(*go->transform(), 1, 0.05f).OnComplete([] {
    throw std::runtime_error("done failed");
  });
  bool laterDone = false;
  engine::log::Capture log;
  // The five frames have to cover the tween's 0.05 seconds, or the callback would not have run
  // yet.
  Frames(5);
  // A tween started after the failure still runs to its end.
  engine::Tweens::MoveLocalX(*go->transform(), 2, 0.05f).OnComplete([&] { laterDone = true; });
  Frames(5);
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);
  EXPECT_TRUE(laterDone);
  // The first tween ended at 1, so reaching 2 shows that the second one really moved the object
  // and did not merely report its end.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 2);
  EXPECT_THAT(err, ::testing::Contains(
                       ::testing::HasSubstr("Mover: Transform: tween OnComplete: exception: done failed")));
}

TEST_F(HookGuardTest, AThrowingClickListenerLeavesTheListenersAfterIt) {
  engine::PersistentEvent onClick;
  int later = 0;
  // Registered first, so the counting listener is reached only if Invoke carries on after the
  // exception.
  onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  onClick.AddListener([&] { ++later; });
  engine::log::Capture log;
  EXPECT_NO_THROW(onClick.Invoke());
  // The second call shows that a listener which threw does not spoil the event for later use:
  // `later` has to reach 2, one for each call.
  EXPECT_NO_THROW(onClick.Invoke());
  const std::vector<std::string> err = log.Messages(engine::log::Level::Error);
  EXPECT_EQ(later, 2);
  EXPECT_THAT(err, ::testing::Contains(::testing::HasSubstr("event listener: exception: listener failed")));
}

}  // namespace
