/*
 * Checks the pure computation that turns a screen size and a 640x1136 reference into a UI match
 * side, a UI scale and a camera size. Each table row is one test, and a separate test covers a
 * screen of size zero.
 */
#include <gtest/gtest.h>

#include "framework/director/TBScreenAdaptation.h"

namespace Tamber {
namespace {

struct AdaptationCase {
  const char* what;
  float width, height;
  bool fixWidth;
  // match is 0 for width and 1 for height. The scale is the reference side divided by the screen's
  // matching side.
  float match, uiScale, cameraSize;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const AdaptationCase& c, std::ostream* os) { *os << c.what; }

class ScreenAdaptationTable : public ::testing::TestWithParam<AdaptationCase> {};

TEST_P(ScreenAdaptationTable, MatchesScaleAndCameraSize) {
  const AdaptationCase& c = GetParam();
  const auto r = TBScreenAdaptation::Compute(c.width, c.height, {640, 1136}, c.fixWidth);
  // Compared exactly because the match is one of two whole values; the other results are quotients
  // and need a tolerance.
  EXPECT_EQ(r.matchWidthOrHeight, c.match) << c.what;
  EXPECT_NEAR(r.uiScale, c.uiScale, 1e-5f) << c.what;
  EXPECT_NEAR(r.cameraSize, c.cameraSize, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    DefaultReference, ScreenAdaptationTable,
    ::testing::Values(
        // 1136 / (1920 / 1080) = 639 < 640: width.
        AdaptationCase{"phone 1080x1920", 1080, 1920, false, 0, 640.0f / 1080, 1920.0f / 1080 * 640 / 200},
        // 1136 * 1536 / 2048 = 852 >= 640: height.
        AdaptationCase{"tablet 1536x2048", 1536, 2048, false, 1, 1136.0f / 2048, 5.68f},
        // Exactly the reference aspect: the >= picks height.
        AdaptationCase{"reference aspect", 640, 1136, false, 1, 1, 5.68f},
        AdaptationCase{"tall 1080x2340", 1080, 2340, false, 0, 640.0f / 1080, 2340.0f / 1080 * 640 / 200},
        // FixWidth with a portrait screen always matches width.
        AdaptationCase{"fix width phone", 1080, 1920, true, 0, 640.0f / 1080, 1920.0f / 1080 * 640 / 200},
        AdaptationCase{"fix width tablet", 1536, 2048, true, 0, 640.0f / 1536, 2048.0f / 1536 * 640 / 200},
        // FixWidth on a landscape screen: 640 * 1920 / 1080 > 1136, height.
        AdaptationCase{"fix width landscape", 1920, 1080, true, 1, 1136.0f / 1080, 5.68f}));

TEST(ScreenAdaptation, UnknownScreenSizeFallsBackToTheReference) {
  // A zero size would mean dividing by zero, so the reference stands in for the screen: height
  // matches, the scale is 1136 / 1136 = 1 and the camera size 1136 / 200 = 5.68.
  const auto r = TBScreenAdaptation::Compute(0, 0, {640, 1136}, false);
  EXPECT_EQ(r.matchWidthOrHeight, 1);
  EXPECT_FLOAT_EQ(r.uiScale, 1);
  EXPECT_FLOAT_EQ(r.cameraSize, 5.68f);
}

}  // namespace
}  // namespace Tamber
