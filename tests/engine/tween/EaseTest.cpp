/*
 * Checks the easing functions, which map a progress of 0 to 1 onto a shaped value. A table of
 * fixed points pins down the formulas, and the other tests check properties that hold across the
 * eases: end points, clamping, symmetry between the In and Out forms, and the mapping between
 * eases and their names. Two of the tests loop over the engine's own list of names, so an ease
 * added there is covered by them without further work.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseValue;

struct Point {
  Ease ease;
  float t;
  float expected;
};

// Reference values of the standard Penner equations (as tabulated on common
// easing charts), not recomputed from our formulas.
TEST(Ease, MatchesReferenceValues) {
  // The InOut forms squeeze the In curve into the first half: InOutQuad at 0.25 is 2 * 0.25^2 =
  // 0.125, and at 0.75 it is 1 - 2 * 0.25^2 = 0.875. Back and elastic values may leave the range 0
  // to 1, as -0.0876975 does.
  const Point points[] = {
      {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},         {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::OutQuart, 0.25f, 0.68359375f},   {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InSine, 0.5f, 0.29289322f},      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},  {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},      {Ease::OutBack, 0.8f, 1.0464506f},
      {Ease::InOutBack, 0.5f, 0.5f},          {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},    {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Point& p : points)
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << engine::EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsProgress) {
  for (const auto& named : engine::EaseNames()) {
    EXPECT_FLOAT_EQ(EaseValue(named.ease, 0), 0) << named.name;
    EXPECT_FLOAT_EQ(EaseValue(named.ease, 1), 1) << named.name;
    // Progress outside the range is clamped before it can be extrapolated: -3 acts as 0 and 7 as
    // 1.
    EXPECT_FLOAT_EQ(EaseValue(named.ease, -3), 0) << named.name;
    EXPECT_FLOAT_EQ(EaseValue(named.ease, 7), 1) << named.name;
  }
}

// In and Out are mirror images; InOut passes the midpoint.
TEST(Ease, InIsTheMirrorOfOutAndInOutPassesTheMiddle) {
  const Ease families[][3] = {
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.95f})
      EXPECT_NEAR(EaseValue(f[0], t), 1 - EaseValue(f[1], 1 - t), 2e-3f)
          << engine::EaseName(f[0]) << " " << t;
    EXPECT_NEAR(EaseValue(f[2], 0.5f), 0.5f, 2e-3f) << engine::EaseName(f[2]);
  }
}

TEST(Ease, NamesRoundTrip) {
  for (const auto& named : engine::EaseNames()) {
    ASSERT_TRUE(engine::EaseFromName(named.name).has_value());
    EXPECT_EQ(*engine::EaseFromName(named.name), named.ease);
    EXPECT_EQ(engine::EaseName(named.ease), named.name);
  }
  EXPECT_FALSE(engine::EaseFromName("OutBackwards").has_value());
  // Ten families of three plus Linear; the count has to change when an ease is added.
  EXPECT_EQ(engine::EaseNames().size(), 31u);
}

}  // namespace
