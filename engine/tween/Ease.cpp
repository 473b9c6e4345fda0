/*
 * Maps progress t in 0..1 to an eased value and converts between curves and their names. EaseValue
 * clamps t, settles both ends itself and picks a formula; the power and bounce curves share
 * helpers. In curves start slowly, Out curves mirror them, and InOut curves join a half of each at
 * 0.5. The Back and Elastic curves leave 0..1 on the way, so callers must accept such results.
 * Both name lookups scan kNames.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Vec.h"

namespace engine {
namespace {

// Sets how far the Back curves overshoot; 0 would turn InBack into a plain cubic.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The sine is fed t * 10, so one full swing takes 0.3 of the run.
constexpr float kElastic = 2 * math::kPi / 3;
// Here the sine is fed t * 20, so a swing takes 0.225 of the run.
constexpr float kElasticInOut = 2 * math::kPi / 4.5f;

// Four parabolas with the same curvature n, each meeting its neighbour at 1. The first ends at t =
// 1/d, where n/(d*d) is exactly 1. The second is centred on 1.5/d and dips to 0.75; its edges lie
// 0.5/d away, which adds 0.25 and gives 1 again. The later dips, to 0.9375 and 0.984375, work the
// same way, so changing n or d alone breaks the joins.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Pow(float b, int e) {
  float r = 1;
  for (int i = 0; i < e; ++i) r *= b;
  return r;
}

float InPow(float t, int e) { return Pow(t, e); }
float OutPow(float t, int e) { return 1 - Pow(1 - t, e); }
// The factor 2^(e-1) makes the first half reach 0.5 at the middle, where the second half begins.
// For e = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPow(float t, int e) { return t < 0.5f ? Pow(2, e - 1) * Pow(t, e) : 1 - Pow(-2 * t + 2, e) / 2; }

// A new Ease needs a row here as well as a case in EaseValue; without the row, EaseName reports it
// as "Linear".
constexpr EaseNamed kNames[] = {
    {"Linear", Ease::Linear},           {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},         {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},   {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},       {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},         {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},   {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

// Out-of-range progress is clamped, so 1.2 gives the end value 1. The clamp also keeps the square
// roots in the Circ curves from getting a negative argument.
float EaseValue(Ease ease, float t) {
  t = math::Clamp01(t);
  // The exponential and elastic forms do not reach the ends exactly.
  if (t == 0) return 0;
  if (t == 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * math::kPi / 2);
    case Ease::OutSine:
      return std::sin(t * math::kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(math::kPi * t) - 1) / 2;
    case Ease::InExpo:
      // At t = 0 this would give 2^-10, about 0.001, which is why the ends are returned
      // beforehand.
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
      // The squared term wins early on, so the curve first moves backwards: t = 0.5 gives about
      // 0.338 - 0.425 = -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBackInOut;
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    // The power term shrinks the swing around 1 as t grows. At t = 0.15 the sine peaks and the
    // result is about 1.35.
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic: {
      const float s = std::sin((20 * t - 11.125f) * kElasticInOut);
      // At t = 0.5 the sine is -1 and the power 1, so both branches give 0.5 and the curve has no
      // jump.
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
    }
    case Ease::InBounce:
      // OutBounce run backwards and upside down, so the small bounces come first.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half rescales t to a full 0..1 run and halves the result; both give 0.5 in the
      // middle.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

std::span<const EaseNamed> EaseNames() { return kNames; }

// The match is exact and case-sensitive: "inquad" finds nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (const EaseNamed& n : kNames)
    if (n.name == name) return n.ease;
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  for (const EaseNamed& n : kNames)
    if (n.ease == ease) return n.name;
  return "Linear";
}

}  // namespace engine
