/*
 * Checks how a safe rectangle in screen pixels becomes the offsets of a stretched UI rectangle.
 * The table and NaN tests call the static ComputeOffsets directly, without a world. The component
 * tests put a panel under a parent of screen size, change the static Screen state and run a frame
 * to see whether the offsets are applied again. That Screen state is shared between tests, so the
 * fixture clears its safe area on the way out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"
#include "widgets/layout/TBLayoutSafeArea.h"

namespace Tamber {
namespace {

struct OffsetCase {
  const char* what;
  engine::Rect safe;
  int w, h;
  float scale;
  engine::Vec2 min, max;
};
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.what; }

class SafeAreaOffsets : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(SafeAreaOffsets, InsetsByTheUnsafeMarginsInUIUnits) {
  const OffsetCase& c = GetParam();
  const auto o = TBLayoutSafeArea::ComputeOffsets(c.safe, c.w, c.h, c.scale);
  ASSERT_TRUE(o.has_value());
  EXPECT_EQ(o->min, c.min);
  EXPECT_EQ(o->max, c.max);
}

// The upper offset is the safe rectangle's far edge minus the screen size, times the scale. The
// notch row gives 100 + 2140 - 2340 = -100, the scaled row (100 + 2000 - 2400) * 0.5 = -150.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaOffsets,
    ::testing::Values(
        OffsetCase{"notch and home bar", {0, 100, 1080, 2140}, 1080, 2340, 1, {0, 100}, {0, -100}},
        OffsetCase{"whole screen", {0, 0, 1080, 1920}, 1080, 1920, 1, {0, 0}, {0, 0}},
        OffsetCase{"landscape notch left", {80, 0, 2180, 1080}, 2340, 1080, 1, {80, 0}, {-80, 0}},
        // Screen pixels become reference pixels: 640 / 1280 = 0.5.
        OffsetCase{"scaled", {0, 100, 1280, 2000}, 1280, 2400, 0.5f, {0, 50}, {0, -150}}));

// NaN goes into one field at a time, so a check that missed a single field would fail here.
TEST(SafeAreaOffsetsNaN, ANotANumberLeavesNothingToApply) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (engine::Rect r : {engine::Rect{nan, 0, 10, 10}, engine::Rect{0, nan, 10, 10},
                         engine::Rect{0, 0, nan, 10}, engine::Rect{0, 0, 10, nan}})
    EXPECT_FALSE(TBLayoutSafeArea::ComputeOffsets(r, 100, 100, 1).has_value());
}

class SafeAreaComponent : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetSafeArea(engine::Rect{0, 100, 1080, 2140});
    engine::GameObject* parent = engine::GameObject::CreateUI("Canvas");
    parentRect = static_cast<engine::RectTransform*>(parent->transform());
    parentRect->SetSizeDelta({1080, 2340});
    engine::GameObject* panel = engine::GameObject::CreateUI("SafePanel");
    panel->transform()->SetParent(parent->transform(), false);
    rect = static_cast<engine::RectTransform*>(panel->transform());
    // With stretched anchors and no size delta the panel fills its parent, so its offsets are
    // measured from the parent's edges.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    panel->AddComponent<TBLayoutSafeArea>();
  }
  void TearDown() override {
    engine::Screen::SetSafeArea(std::nullopt);
    EngineTest::TearDown();
  }
  // Pending Starts run before the late updates, so one call is enough for a new component to start
  // and update.
  void Frame() {
    engine::World::Get().RunStarts();
    engine::World::Get().RunLateUpdates();
  }

  engine::RectTransform* parentRect = nullptr;
  engine::RectTransform* rect = nullptr;
};

TEST_F(SafeAreaComponent, InsetsAFullScreenRectangleEachFrame) {
  Frame();
  EXPECT_EQ(rect->offsetMin(), (engine::Vec2{0, 100}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vec2{0, -100}));
  // 2340 less 100 at the bottom and 100 at the top.
  EXPECT_EQ(rect->rect().height, 2140);
}

TEST_F(SafeAreaComponent, AnUnchangedScreenIsNotAppliedAgain) {
  Frame();
  // A hand-made size serves as the marker: applying the insets again would turn it back into (0,
  // -200), the upper offset minus the lower one.
  rect->SetSizeDelta({-10, -10});
  Frame();
  EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{-10, -10}));

  // The new top margin is 60 + 2200 - 2340 = -80.
  engine::Screen::SetSafeArea(engine::Rect{0, 60, 1080, 2200});
  Frame();
  EXPECT_EQ(rect->offsetMin(), (engine::Vec2{0, 60}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vec2{0, -80}));
}

TEST_F(SafeAreaComponent, RotatingReappliesWithTheSameSafeRectangle) {
  engine::Screen::SetSafeArea(engine::Rect{0, 100, 1080, 980});
  Frame();
  EXPECT_EQ(rect->offsetMax(), (engine::Vec2{0, -1260}));
  // Same safe rectangle, screen turned: the margins differ.
  engine::Screen::SetSize(2340, 1080);
  // The parent turns with the screen. The far edges now give 1080 - 2340 = -1260 across and 100 +
  // 980 - 1080 = 0 upwards, so the -1260 moves from y to x.
  parentRect->SetSizeDelta({2340, 1080});
  Frame();
  EXPECT_EQ(rect->offsetMin(), (engine::Vec2{0, 100}));
  EXPECT_EQ(rect->offsetMax(), (engine::Vec2{-1260, 0}));
}

}  // namespace
}  // namespace Tamber
