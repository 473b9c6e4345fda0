#pragma once
// Fixture for tests that use the engine: registered types, the process state
// of a fresh start (world, caches, clocks, input, managers) and the resource
// root of the source tree's Resources/ folder.

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/content/Prefabs.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "engine/state/StateReset.h"
#include "engine/time/Time.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StateReset::ResetAll();
    engine::RegisterEngineTypes();
    engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
  }
  void TearDown() override { engine::StateReset::ResetAll(); }
};

}  // namespace testsupport
