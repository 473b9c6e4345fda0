// Animator controllers: the clips they name come from a copy of the shipped
// content. A controller that loads has states with distinct names and a
// default state among them in every layer; then every state plays.

#include <cstddef>
#include <cstdint>

#include "engine/animation/AnimatorController.h"
#include "fuzz/AnimatorRun.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  auto controller = engine::AnimatorController::Parse(fuzzsupport::AsText(data, size),
                                                      "Animations/Fuzz.controller.json", "Animations/Fuzz");
  if (controller.ok()) {
    for (const engine::AnimatorLayer& layer : (*controller)->layers()) {
      for (size_t i = 0; i < layer.states.size(); ++i)
        FUZZ_CHECK(layer.IndexOf(layer.states[i].name) == static_cast<int>(i));
      FUZZ_CHECK(!layer.states.empty() && layer.Find(layer.defaultState) != nullptr);
    }
    fuzzsupport::RunAnimator(*controller);
  }
  fuzzsupport::ForgetLoaded();
  return 0;
}
