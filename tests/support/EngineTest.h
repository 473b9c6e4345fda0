#pragma once
// Fixture for tests that use the engine: registered types, a clean world and
// clocks, and the resource root of the source tree's Resources/ folder.

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/content/Prefabs.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes();
    engine::World::Get().Reset();
    engine::Prefabs::ClearTemplates();
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(LOCKWISE_RESOURCE_DIR);
    engine::Time::Reset();
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::Prefabs::ClearTemplates();
    engine::Resources::ClearCache();
    engine::Time::SetTimeScale(1);
  }
};

}  // namespace testsupport
