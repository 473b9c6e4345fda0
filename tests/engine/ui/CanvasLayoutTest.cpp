// Rect layout resolved by the canvas (anchors, pivots, stretching, nesting),
// canvas scaling and screen-space-camera placement.

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTestFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Collects the screen rectangles of visited graphics, by object name.
class Collect final : public engine::CanvasVisitor {
 public:
  explicit Collect(const engine::Affine2D& toScreen) : m_toScreen(toScreen) {}
  void Visit(const engine::CanvasNode& node) override {
    // Goes from the node's own space through the canvas world to the screen. A rotated rectangle
    // is reported as its bounding box, and a repeated name would overwrite the earlier entry, so
    // names within a test must differ.
    rects[node.gameObject->name()] = engine::ScreenBoundsOf(m_toScreen * node.world, node.rect);
  }
  std::map<std::string, Rect> rects;

 private:
  engine::Affine2D m_toScreen;
};

// One row of rectangle settings and the result. The size is the anchor span times the parent size
// plus sizeDelta; the rectangle is then placed so that its pivot lies at the matching point of the
// anchor span, shifted by anchoredPosition.
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // screen pixels, inside a parent at (20, 40) sized 200 x 100
};

class CanvasLayoutTest : public uitest::UiTest, public ::testing::WithParamInterface<LayoutCase> {};
// Kept apart from the parameterised fixture, since the placement tests have no case to read.
class CanvasPlacementTest : public uitest::UiTest {};

TEST_P(CanvasLayoutTest, ChildRectangleMatchesAnchorsPivotAndSize) {
  const LayoutCase& c = GetParam();
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::GameObject* parent = MakeImage(canvas->gameObject(), "Parent", {20, 40, 200, 100})->gameObject();
  // The child is configured while detached and then handed over. The raw pointer to its transform
  // stays valid, because adopting it moves the ownership and not the object.
  auto owned = engine::GameObject::CreateDetached("Child", true);
  auto* rt = static_cast<engine::RectTransform*>(owned->transform());
  rt->SetAnchors(c.anchorMin, c.anchorMax);
  rt->SetPivot(c.pivot);
  rt->SetAnchoredPosition(c.anchoredPosition);
  rt->SetSizeDelta(c.sizeDelta);
  // The image is needed for the child to be visited as a graphic; without it the lookup by name
  // below would throw.
  parent->AdoptChild(std::move(owned))->AddComponent<engine::Image>();

  const engine::Affine2D toScreen = canvas->worldToScreen();
  Collect collect(toScreen);
  engine::WalkCanvas(*canvas, toScreen, collect);
  const Rect r = collect.rects.at("Child");
  EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
  // The single-pass layout agrees with the transform's own answer.
  const Rect viaTransform = engine::RectTransformUtility::ScreenBounds(*rt, camera);
  EXPECT_NEAR(viaTransform.x, r.x, 1e-3f);
  EXPECT_NEAR(viaTransform.y, r.y, 1e-3f);
  EXPECT_NEAR(viaTransform.width, r.width, 1e-3f);
}

// CentreAnchorOffset: the parent's centre is (120, 90), the offset moves it to (130, 85), and half
// of 40 x 20 off that gives (110, 75). StretchWithInsets: the span is the full 200 x 100, the
// negative sizeDelta leaves 180 x 90, and the centre stays at (120, 90), so the corner is (30,
// 45). The last argument turns the case name into the test name, so names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Anchors, CanvasLayoutTest,
    ::testing::Values(
        LayoutCase{"CentreAnchorCentrePivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {40, 20},
                   {100, 80, 40, 20}},
        LayoutCase{"CentreAnchorOffset",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {10, -5},
                   {40, 20},
                   {110, 75, 40, 20}},
        LayoutCase{"LowerLeftPivotLowerLeft", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {30, 30}, {25, 45, 30, 30}},
        LayoutCase{"UpperRightPivotUpperRight", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}, {190, 110, 30, 30}},
        LayoutCase{"StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {20, 40, 200, 100}},
        LayoutCase{"StretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {30, 45, 180, 90}},
        LayoutCase{"StretchHorizontalTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 20}, {20, 120, 200, 20}},
        LayoutCase{
            "StretchVerticalRightColumn", {1, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {30, 0}, {180, 40, 30, 100}},
        LayoutCase{"PartialAnchors", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {70, 40, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPlacementTest, NestedRectsWithRotationAndScaleFollowTheirParents) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  engine::GameObject* a = MakeImage(canvas->gameObject(), "A", {100, 100, 100, 100})->gameObject();
  a->transform()->SetLocalScale({2, 2, 1});
  engine::GameObject* b = MakeImage(a, "B", {0, 0, 10, 10})->gameObject();
  b->transform()->SetLocalEulerAngles({0, 0, 90});
  MakeImage(b, "C", {0, 0, 5, 5});
  const engine::Affine2D toScreen = canvas->worldToScreen();
  Collect collect(toScreen);
  engine::WalkCanvas(*canvas, toScreen, collect);
  // A is scaled about its lower-left pivot; B sits at A's corner; C is B
  // turned a quarter: it extends to the left.
  EXPECT_NEAR(collect.rects.at("A").width, 200, 1e-3f);
  const Rect c = collect.rects.at("C");
  // C's far corner (5, 5) turns to (-5, 5), doubles to (-10, 10) under A's scale and lands at (90,
  // 110). The box therefore runs from 90 to 100 in x and from 100 to 110 in y.
  EXPECT_NEAR(c.x, 90, 1e-3f);
  EXPECT_NEAR(c.y, 100, 1e-3f);
  EXPECT_NEAR(c.width, 10, 1e-3f);
  EXPECT_NEAR(c.height, 10, 1e-3f);
}

struct ScalerCase {
  const char* name;
  Vec2 screen;
  float match;
  engine::CanvasScaler::ScreenMatchMode mode;
  float expected;
};

// Needs no engine or canvas: the screen size is passed to the computation, so a scaler on its own
// is enough.
class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, ScaleFactorForScreen) {
  const ScalerCase& c = GetParam();
  engine::CanvasScaler scaler;
  scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The scale factor comes from two ratios against this size, screen width / 640 and screen height
  // / 1136; the match value or the mode decides how they combine.
  scaler.SetReferenceResolution({640, 1136});
  scaler.SetScreenMatchMode(c.mode);
  scaler.SetMatchWidthOrHeight(c.match);
  EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f);
}

using MM = engine::CanvasScaler::ScreenMatchMode;
// A 1280 x 568 screen gives ratios of 2 for width and 0.5 for height. Expand takes the smaller and
// Shrink the larger; a plain average would give 1.25 where the log-space blend gives 1. The Expand
// case has match 0, which would yield 2 if the match value were used. On the reference screen both
// ratios are 1, so the match value makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScalerCase{"MatchWidth", {1080, 1920}, 0, MM::MatchWidthOrHeight, 1080.0f / 640},
                      ScalerCase{"MatchHeight", {1080, 1920}, 1, MM::MatchWidthOrHeight, 1920.0f / 1136},
                      // log-space blend: sqrt(2 * 0.5) = 1
                      ScalerCase{"HalfwayInLogSpace", {1280, 568}, 0.5f, MM::MatchWidthOrHeight, 1.0f},
                      ScalerCase{"Expand", {1280, 568}, 0, MM::Expand, 0.5f},
                      ScalerCase{"Shrink", {1280, 568}, 0, MM::Shrink, 2.0f},
                      ScalerCase{"Reference", {640, 1136}, 0.3f, MM::MatchWidthOrHeight, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPlacementTest, ScaledCameraCanvasCoversTheScreenInReferenceUnits) {
  engine::Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 960});  // screen is 320 x 480: factor 0.5
  // Matches height, 480 / 960 = 0.5. The width ratio 320 / 640 is the same, so the canvas covers
  // the screen in both directions.
  scaler->SetMatchWidthOrHeight(1);
  // Applies the new scaler settings at once, so the checks below need no frame.
  canvas->UpdateRootPlacement();
  auto* rt = static_cast<engine::RectTransform*>(canvas->transform());
  // The canvas is measured in its own units: 320 screen pixels / 0.5 = 640.
  EXPECT_NEAR(rt->rect().width, 640, 1e-3f);
  EXPECT_NEAR(rt->rect().height, 960, 1e-3f);
  // The canvas sits at the plane distance in front of the camera...
  EXPECT_NEAR(rt->position().z, -10 + canvas->planeDistance(), 1e-4f);
  // ...and its corners land on the screen's corners.
  const Rect onScreen = engine::RectTransformUtility::ScreenBounds(*rt, camera);
  EXPECT_NEAR(onScreen.x, 0, 1e-3f);
  EXPECT_NEAR(onScreen.y, 0, 1e-3f);
  EXPECT_NEAR(onScreen.width, uitest::kWidth, 1e-3f);
  EXPECT_NEAR(onScreen.height, uitest::kHeight, 1e-3f);
  // It follows the camera.
  camera->transform()->SetPosition({3, 0, -10});
  // The placement is brought up to date by the frame. A canvas left behind would appear shifted
  // sideways, and its left edge would no longer be at 0.
  Frames(1);
  EXPECT_NEAR(engine::RectTransformUtility::ScreenBounds(*rt, camera).x, 0, 1e-3f);
}

}  // namespace
