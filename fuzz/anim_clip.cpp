// Animation clips: a clip that loads keeps its keys and events in time
// order, then plays through an animator on an object with the paths the
// shipped clips animate.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "fuzz/AnimatorRun.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  auto clip = engine::AnimationClip::Parse(fuzzsupport::AsText(data, size), "Animations/Fuzz.anim.json",
                                           "Animations/Fuzz");
  if (clip.ok()) {
    FUZZ_CHECK(std::isfinite((*clip)->length()) && (*clip)->length() >= 0);
    for (const engine::AnimCurve& curve : (*clip)->curves()) {
      FUZZ_CHECK(!curve.keys.empty() && curve.components >= 1 && curve.components <= 4);
      for (size_t i = 0; i < curve.keys.size(); ++i) {
        FUZZ_CHECK(std::isfinite(curve.keys[i].time));
        FUZZ_CHECK(i == 0 || curve.keys[i - 1].time < curve.keys[i].time);
        FUZZ_CHECK(curve.KeyAt(curve.keys[i].time) == i);
      }
    }
    const auto& events = (*clip)->events();
    for (size_t i = 1; i < events.size(); ++i) FUZZ_CHECK(events[i - 1].time <= events[i].time);

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddLayer({"Base", "Fuzz", {{"Fuzz", *clip, 1, ""}}});
    fuzzsupport::RunAnimator(controller);
  }
  fuzzsupport::ForgetLoaded();
  return 0;
}
