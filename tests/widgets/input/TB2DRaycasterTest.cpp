// Raycast filters through taps: a hit object whose filters all answer false
// lets the tap through to what lies behind it.

#include <gtest/gtest.h>

#include "PointerRecorder.h"
#include "PointerTest.h"
#include "widgets/input/ITBRaycastFilter.h"
#include "widgets/input/TB2DRaycaster.h"

namespace pointertest {
namespace {

using Strings = std::vector<std::string>;

class FixedFilter : public engine::Component, public Tamber::ITBRaycastFilter {
 public:
  bool answer = true;
  mutable int asked = 0;
  bool IsRaycastValid() const override {
    ++asked;
    return answer;
  }
};

class RaycastFilterTest : public PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    // Same place; the front one is nearer the camera.
    front = SceneBox("Front", {1, 1, -1});
    back = SceneBox("Back", {1, 1, 0});
    frontListener = rec.Watch(front);
    rec.Watch(back);
  }
  void TapBoth() {
    rec.events.clear();
    Tap(WorldToScreen({1, 1, 0}));
  }

  engine::GameObject* front = nullptr;
  engine::GameObject* back = nullptr;
  Tamber::TBEventTriggerListener* frontListener = nullptr;
  PointerRecorder rec;
};

TEST_F(RaycastFilterTest, TheMainCameraHasTheFilteringRaycaster) {
  auto* r = camera->gameObject()->GetComponent<Tamber::TB2DRaycaster>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->maxRayIntersections(), 32);
}

TEST_F(RaycastFilterTest, AValidObjectTakesTheTap) {
  TapBoth();
  EXPECT_EQ(rec.events, (Strings{"down:Front", "up:Front", "click:Front"}));
}

TEST_F(RaycastFilterTest, AnInvalidObjectLetsTheTapThroughToTheOneBehind) {
  frontListener->RaycasetValid = false;
  TapBoth();
  EXPECT_EQ(rec.events, (Strings{"down:Back", "up:Back", "click:Back"}));
  frontListener->RaycasetValid = true;
  TapBoth();
  EXPECT_EQ(rec.Count("click:Front"), 1);
}

TEST_F(RaycastFilterTest, OneValidFilterOfTwoIsEnough) {
  frontListener->RaycasetValid = false;
  auto* second = front->AddComponent<FixedFilter>();
  TapBoth();
  EXPECT_EQ(rec.Count("click:Front"), 1);

  second->answer = false;
  TapBoth();
  EXPECT_EQ(rec.Count("click:Front"), 0);
  EXPECT_EQ(rec.Count("click:Back"), 1);
}

TEST_F(RaycastFilterTest, AskingStopsAtTheFirstValidFilter) {
  frontListener->RaycasetValid = true;  // the listener was added first
  auto* second = front->AddComponent<FixedFilter>();
  TapBoth();
  EXPECT_EQ(second->asked, 0);
  EXPECT_EQ(rec.Count("click:Front"), 1);
}

TEST_F(RaycastFilterTest, FiltersOnParentsAreNotAsked) {
  // The parent's listener says no, but only the hit object's own filters count;
  // the click then bubbles up to the parent's handler.
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  engine::GameObject* child = SceneBox("Child", {-2, 2, -2});
  child->transform()->SetParent(parent->transform(), true);
  rec.Watch(parent)->RaycasetValid = false;
  Tap(WorldToScreen({-2, 2, 0}));
  EXPECT_EQ(rec.events, (Strings{"down:Parent", "up:Parent", "click:Parent"}));
}

}  // namespace
}  // namespace pointertest
