#pragma once
// A headless engine for tests: fixed 1/60 s frames, a small software screen.

#include <gtest/gtest.h>

#include "support/HeadlessDriver.h"

namespace testsupport {

// Runs n frames, failing the test on an engine error.
inline void RunFrames(engine::Engine& e, int n) {
  engine::Status s = StepFrames(e, n);
  if (!s.ok()) ADD_FAILURE() << s.message();
}

}  // namespace testsupport
