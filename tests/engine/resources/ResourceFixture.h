#pragma once
// Points the resource store at tests/data/resources with the built-in loaders
// and a fresh cache, captures the log, and restores the store afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceLoaders.h"
#include "engine/resources/Resources.h"
#include "support/LogLines.h"

namespace engine::testing {

inline std::filesystem::path FixtureRoot() {
  return std::filesystem::path(LOCKWISE_TEST_DATA_DIR) / "resources";
}

class ResourceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previousRoot = Resources::root();
    Resources::SetRoot(FixtureRoot());
    Resources::ClearCache();
    RegisterResourceLoaders();
  }
  void TearDown() override {
    Resources::ClearCache();
    Resources::SetRoot(m_previousRoot);
  }

  testsupport::LogLines logged;

 private:
  std::filesystem::path m_previousRoot;
};

}  // namespace engine::testing
