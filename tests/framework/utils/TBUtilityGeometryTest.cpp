/*
 * Checks TBUtility's plane geometry against hand-computed results, within small tolerances for
 * float rounding. The rotation helpers take radians, while the angle helpers return degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/utils/TBUtility.h"

namespace Tamber {
namespace {

constexpr float kPi = 3.14159265358979f;

void ExpectNear(engine::Vec2 a, engine::Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
}

TEST(UtilityGeometryTest, RotationsAreCounterClockwise) {
  engine::Vec2 v{1, 0};
  TBUtility::RotateSelf(kPi / 2, v);
  ExpectNear(v, {0, 1}, "quarter turn");
  // Continues from the previous result, since RotateSelf changes v in place: (0, 1) becomes (0,
  // -1).
  TBUtility::RotateSelf(kPi, v);
  ExpectNear(v, {0, -1}, "half turn");
  // The offset from the centre, (1, 0), turns to (0, 1); adding the centre back gives (2, 3).
  ExpectNear(TBUtility::RotatePos(kPi / 2, {3, 2}, {2, 2}), {2, 3}, "about a centre");
  ExpectNear(TBUtility::RotatePos(-kPi / 2, {3, 2}, {2, 2}), {2, 1}, "clockwise");
}

TEST(UtilityGeometryTest, AngleIsUnsignedInDegrees) {
  struct Case {
    engine::Vec2 cen, a, b;
    float degrees;
  } cases[] = {
      {{0, 0}, {1, 0}, {0, 1}, 90}, {{0, 0}, {0, 1}, {1, 0}, 90}, {{1, 1}, {2, 1}, {0, 1}, 180},
      {{0, 0}, {1, 1}, {2, 2}, 0},  {{0, 0}, {1, 0}, {1, 1}, 45}, {{0, 0}, {0, 0}, {1, 0}, 0},  // zero vector
  };
  // Angles are measured between a - cen and b - cen: around (1, 1) these are (1, 0) and (-1, 0),
  // so 180. Swapping a and b changes nothing.
  for (const Case& c : cases) EXPECT_NEAR(TBUtility::Angle(c.cen, c.a, c.b), c.degrees, 1e-3f);
}

TEST(UtilityGeometryTest, ProjectionIsTheFootOfThePerpendicular) {
  struct Case {
    // The line passes through this point with slope k, a form that can't express a vertical line.
    engine::Vec2 line;
    float k;
    engine::Vec2 out, foot;
  } cases[] = {
      {{0, 0}, 0, {3, 5}, {3, 0}},  // horizontal line
      {{0, 0}, 1, {0, 2}, {1, 1}},  // diagonal
      {{0, 1}, 2, {0, 1}, {0, 1}},  // point on the line
      {{1, 0}, -1, {0, 0}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    engine::Vec2 foot;
    TBUtility::GetProjectivePoint(c.line, c.k, c.out, foot);
    ExpectNear(foot, c.foot, "projection");
    // The foot lies on the line and the offset is perpendicular to it.
    EXPECT_NEAR(foot.y, c.k * foot.x + (c.line.y - c.k * c.line.x), 1e-5f);
    EXPECT_NEAR(engine::Vec2::Dot(c.out - foot, {1, c.k}), 0, 1e-4f);
  }
}

TEST(UtilityGeometryTest, TargetAngleTurnsUpTowardsTheTarget) {
  struct Case {
    engine::Vec3 from, to;
    float degrees;
  } cases[] = {
      {{0, 0}, {0, 5}, 0},   {{0, 0}, {1, 0}, -90},  // right: clockwise
      {{0, 0}, {-1, 0}, 90}, {{0, 0}, {0, -2}, 180}, {{1, 1}, {2, 2}, -45},
  };
  // Zero means straight up and left is positive. Straight down must come out as 180, as -180 would
  // fail this plain comparison.
  for (const Case& c : cases)
    EXPECT_NEAR(TBUtility::GetTargetAngle(c.from, c.to), c.degrees, 1e-3f) << c.to.x << "," << c.to.y;
}

}  // namespace
}  // namespace Tamber
