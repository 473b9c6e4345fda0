#pragma once
// Start-up steps that belong to higher layers: each registers its step at
// type registration and the launch runs it at its place in the order.

namespace lockwise {

class LaunchSteps {
 public:
  using Step = void (*)();

  static void SetBlurInit(Step step);
  // Does nothing while no layer registered the step.
  static void RunBlurInit();
};

}  // namespace lockwise
