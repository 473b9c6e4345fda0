/*
 * Pins down when destroyed objects and components go away and what happens to the Refs that point
 * at them. World::Destroy only makes a request, so the tests run one frame on the headless engine
 * before they expect the result, while DestroyImmediate is checked without a frame. The components
 * count their own OnDestroy calls, watch another object or ask for a further destroy.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;

struct Counter : engine::Component {
  // Points at an int owned by the test, because the component is gone by the time the count is
  // read. Null means no counting.
  int* destroyed = nullptr;
  bool sawSelfInLateUpdate = false;
  Ref<GameObject> watched;
  bool watchedAliveInLateUpdate = false;

 protected:
  // Overwritten each frame, so it holds the answer from the last frame run. It starts false, so
  // true proves that the hook ran while the watched object was alive.
  void LateUpdate() override { watchedAliveInLateUpdate = static_cast<bool>(watched); }
  void OnDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

class DestroyTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine_ = testsupport::MakeHeadlessEngine();
  }
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(DestroyTest, DestroyTakesEffectAfterLateUpdateAndNullsRefs) {
  GameObject* doomed = GameObject::Create("Doomed");
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(doomed->transform());
  int destroyedCount = 0;
  child->AddComponent<Counter>()->destroyed = &destroyedCount;
  auto* observer = GameObject::Create("Observer")->AddComponent<Counter>();
  observer->watched = doomed;

  Ref<GameObject> ref(doomed), childRef(child);
  World::Get().Destroy(doomed);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  EXPECT_TRUE(doomed->IsDestroyRequested());

  testsupport::RunFrames(*engine_, 1);
  EXPECT_TRUE(observer->watchedAliveInLateUpdate) << "LateUpdate runs before the flush";
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(destroyedCount, 1);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(World::Get().Find("Doomed"), nullptr);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("Host");
  auto* c = go->AddComponent<Counter>();
  Ref<Counter> ref(c);
  World::Get().Destroy(c);
  testsupport::RunFrames(*engine_, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  EXPECT_EQ(World::Get().Find("Host"), go);
}

TEST_F(DestroyTest, SlotReuseDoesNotReviveOldRefs) {
  Ref<GameObject> old(GameObject::Create("Old"));
  World::Get().DestroyImmediate(old.Get());
  EXPECT_FALSE(old);
  // The freed slot goes to the next object; the old handle must stay null.
  GameObject* fresh = GameObject::Create("Fresh");
  EXPECT_FALSE(old);
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(DestroyTest, DestroyRequestedInOnDestroyIsFlushedInTheSameFrame) {
  struct Chain : engine::Component {
    Ref<GameObject> next;

   protected:
    // Runs while the world is already destroying objects, so the request for `next` arrives in the
    // middle of that work.
    void OnDestroy() override {
      if (next) World::Get().Destroy(next.Get());
    }
  };
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->AddComponent<Chain>()->next = b;
  Ref<GameObject> rb(b);
  World::Get().Destroy(a);
  // One frame only: if B were left for the next flush, its Ref would still be set below.
  testsupport::RunFrames(*engine_, 1);
  EXPECT_FALSE(rb);
}

}  // namespace
