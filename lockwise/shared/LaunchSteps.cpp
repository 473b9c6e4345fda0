/*
 * Keeps the step in a function-local static, so registering it during static initialisation works
 * in any order.
 */
#include "lockwise/shared/LaunchSteps.h"

namespace lockwise {
namespace {
LaunchSteps::Step& blurInit() {
  static LaunchSteps::Step step = nullptr;
  return step;
}
}  // namespace

void LaunchSteps::SetBlurInit(Step step) { blurInit() = step; }

void LaunchSteps::RunBlurInit() {
  if (Step step = blurInit()) step();
}

}  // namespace lockwise
