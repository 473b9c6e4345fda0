#pragma once
// Points the resource store at tests/data/resources with the built-in loaders
// and a fresh cache, captures what Load logs, and restores the store afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ResourceLoaders.h"
#include "engine/resources/Resources.h"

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
    Resources::SetLogSink([this](const std::string& message) { logged.push_back(message); });
  }
  void TearDown() override {
    Resources::ClearCache();
    Resources::SetLogSink(nullptr);
    Resources::SetRoot(m_previousRoot);
  }

  std::vector<std::string> logged;

 private:
  std::filesystem::path m_previousRoot;
};

}  // namespace engine::testing
