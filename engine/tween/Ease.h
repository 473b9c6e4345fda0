#pragma once
// Easing functions: map the linear progress t in [0, 1] of a tween to the
// eased progress. The formulas are the usual Penner equations (back uses the
// overshoot 1.70158, elastic a period of a third of the duration).

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for t; t is clamped to [0, 1]. 0 maps to 0 and 1 to 1 for
// every ease (back and elastic overshoot in between).
float EaseValue(Ease ease, float t);

struct EaseNamed {
  std::string_view name;
  Ease ease;
};
// Every ease with its content name ("OutBack").
std::span<const EaseNamed> EaseNames();

// "OutBack" -> Ease::OutBack; nullopt for unknown names.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
