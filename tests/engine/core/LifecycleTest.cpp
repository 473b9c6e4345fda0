/*
 * Pins down when, and in which order, component hooks run as objects are created, activated,
 * disabled and destroyed. A Probe appends "label.Hook" to the shared g_log, and most tests compare
 * that log with an expected list. Awake, OnEnable and OnDisable can run at once inside
 * AddComponent, SetActive or SetEnabled, while Start, Update, LateUpdate and the teardown of a
 * destroyed object wait for RunFrames. Tests therefore clear the log midway to drop entries that
 * would hide the ones being checked.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::World;

// Shared by all probes and alive for the whole process, so SetUp has to empty it before each test.
std::vector<std::string> g_log;

class Probe : public engine::Component {
 public:
  explicit Probe(std::string l = "p") : label(std::move(l)) {}
  std::string label;
  // Each callback runs after its hook has been logged, so whatever the callback causes appears
  // later in g_log than the hook itself.
  std::function<void(Probe&)> onAwake, onStart, onUpdate;

 protected:
  void Awake() override {
    g_log.push_back(label + ".Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
  void Start() override {
    g_log.push_back(label + ".Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    g_log.push_back(label + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    engine_ = testsupport::MakeHeadlessEngine();
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  auto* p = GameObject::Create("A")->AddComponent<Probe>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  testsupport::RunFrames(*engine_, 2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                             "p.Update", "p.LateUpdate"}));
  g_log.clear();
  p->gameObject()->SetActive(false);
  p->gameObject()->SetActive(true);
  // Destroy is deferred: the log still shows only the SetActive pair here. The next frame gives
  // the object one more Update and LateUpdate, then OnDisable and OnDestroy.
  World::Get().Destroy(p->gameObject());
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
  testsupport::RunFrames(*engine_, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update", "p.LateUpdate",
                                             "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakensButGetsNoEnableOrUpdate) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  EXPECT_TRUE(g_log.empty()) << "nothing runs on an inactive object";
  // Disabling while the object is inactive separates the two hooks: activation then gives Awake
  // but holds back OnEnable and Start until SetEnabled(true).
  p->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake"}));
  testsupport::RunFrames(*engine_, 1);
  EXPECT_EQ(g_log.size(), 1u);
  p->SetEnabled(true);
  testsupport::RunFrames(*engine_, 1);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsNextFrame) {
  auto* a = GameObject::Create("A")->AddComponent<Probe>("a");
  bool made = false;
  // The flag limits this to one b. Without it, the second frame's Update would create another and
  // add hooks to the log.
  a->onUpdate = [&](Probe&) {
    if (made) return;
    made = true;
    GameObject::Create("B")->AddComponent<Probe>("b");
  };
  // Drops a.Awake and a.OnEnable, which AddComponent has already logged.
  g_log.clear();
  testsupport::RunFrames(*engine_, 2);
  // b neither updates nor late-updates before its Start on the next frame.
  const std::vector<std::string> expected{"a.Start", "a.Update", "b.Awake",  "b.OnEnable",   "a.LateUpdate",
                                          "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(g_log, expected);
}

TEST_F(LifecycleTest, ChildrenActivatedWithParentGetHooksInTreeOrder) {
  GameObject* parent = GameObject::Create("P");
  parent->SetActive(false);
  parent->AddComponent<Probe>("parent");
  auto child = GameObject::CreateDetached("C", false);
  child->AddComponent<Probe>("child");
  // The detached child is owned by the caller until this move hands it to the parent. No hook runs
  // yet, because the parent is inactive.
  parent->AdoptChild(std::move(child));
  EXPECT_TRUE(g_log.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInAwakeGetsItsOwnHooks) {
  auto* b = GameObject::Create("B");
  b->SetActive(false);
  auto* pb = b->AddComponent<Probe>("b");
  // The object is already becoming active when c is added, so c gets Awake and OnEnable inside b's
  // Awake, ahead of b.OnEnable.
  pb->onAwake = [](Probe& self) { self.gameObject()->AddComponent<Probe>("c"); };
  b->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.Awake", "c.Awake", "c.OnEnable", "b.OnEnable"}));
}

}  // namespace

namespace {

// Overrides only LateUpdate: its Update is the empty one.
class LateOnly : public engine::Component {
 public:
  int late = 0;

 protected:
  void LateUpdate() override { ++late; }
};

TEST_F(LifecycleTest, AComponentWithoutItsOwnUpdateStillGetsItsLateUpdateEveryFrame) {
  auto* c = GameObject::Create("L")->AddComponent<LateOnly>();
  testsupport::RunFrames(*engine_, 3);
  EXPECT_EQ(c->late, 3);
  c->SetEnabled(false);
  c->SetEnabled(true);
  testsupport::RunFrames(*engine_, 2);
  // 3 frames plus 2 frames gives 5: toggling between frames neither loses a LateUpdate nor
  // registers the component twice.
  EXPECT_EQ(c->late, 5);
}

TEST_F(LifecycleTest, DisabledAndEnabledAgainBetweenFramesKeepsItsPlaceAndRunsOnce) {
  GameObject::Create("A")->AddComponent<Probe>("a");
  auto* b = GameObject::Create("B")->AddComponent<Probe>("b");
  GameObject::Create("C")->AddComponent<Probe>("c");
  testsupport::RunFrames(*engine_, 1);
  g_log.clear();
  b->SetEnabled(false);
  b->SetEnabled(true);
  g_log.clear();  // its OnDisable and OnEnable
  testsupport::RunFrames(*engine_, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                             "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, ManyObjectsDestroyedTogetherLeaveTheOthersInOrder) {
  std::vector<Probe*> probes;
  for (int i = 0; i < 50; ++i)
    probes.push_back(GameObject::Create("P")->AddComponent<Probe>(std::to_string(i)));
  testsupport::RunFrames(*engine_, 1);
  // Keeps the multiples of 3, that is 0, 3, ... 48, so 17 probes stay and 33 go.
  for (int i = 0; i < 50; ++i)
    if (i % 3 != 0) World::Get().Destroy(probes[size_t(i)]->gameObject());
  // This frame carries out the deferred destruction. Its entries are cleared so that the next
  // frame shows the survivors alone.
  testsupport::RunFrames(*engine_, 1);
  g_log.clear();
  testsupport::RunFrames(*engine_, 1);
  std::vector<std::string> expected;
  // The hook is the outer loop because all Updates come before the first LateUpdate.
  for (const char* hook : {".Update", ".LateUpdate"})
    for (int i = 0; i < 50; i += 3) expected.push_back(std::to_string(i) + hook);
  EXPECT_EQ(g_log, expected);
}

}  // namespace
