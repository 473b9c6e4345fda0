/*
 * Each instance owns one temporary directory from construction to destruction. A fixture hands
 * path() to the engine as the resource root, and files are added or deleted there while the
 * instance lives.
 */
#pragma once
// A resource root for UI tests: the game's own configuration, sorting layers
// and UI canvas copied from Resources/, plus prefabs a test writes itself.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace uitest {

class TestRoot {
 public:
  TestRoot() {
    // The process id separates parallel test runs, and the counter separates roots within one
    // process.
    m_dir = std::filesystem::temp_directory_path() /
            ("lockwise-ui-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++));
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    const std::filesystem::path game = LOCKWISE_RESOURCE_DIR;
    // A listed file the game folder lacks is skipped, not an error.
    for (const char* file : {"TBEngineConfig.json", "SortingLayers.json", "TBUICanvas.prefab.json"})
      if (std::filesystem::exists(game / file)) std::filesystem::copy_file(game / file, m_dir / file);
  }
  ~TestRoot() {
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  // A copy would delete the same directory twice.
  TestRoot(const TestRoot&) = delete;
  TestRoot& operator=(const TestRoot&) = delete;

  const std::filesystem::path& path() const { return m_dir; }

  void Write(std::string_view relative, std::string_view text) const {
    const std::filesystem::path p = m_dir / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  void Remove(std::string_view relative) const { std::filesystem::remove(m_dir / relative); }

 private:
  static inline int s_count = 0;
  std::filesystem::path m_dir;
};

}  // namespace uitest
