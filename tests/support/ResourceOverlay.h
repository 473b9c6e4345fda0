#pragma once
// A resource root made of a copy of the shipped Resources/ with test content
// laid over it: the files of the overlay folder (same layout, e.g.
// Scenes/Level1.scene.json) are added or replace shipped ones. Copies, since
// the engine reads no links that lead out of its root. The engine reads from
// it while the object lives.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace testsupport {

class ResourceOverlay {
 public:
  ResourceOverlay(const std::filesystem::path& shipped, const std::filesystem::path& overlay) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "lockwise-res-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
    m_root = buf.data();
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(shipped, m_root, options);
    fs::copy(overlay, m_root, options);
    m_previous = engine::Resources::root();
    engine::Resources::SetRoot(m_root);
  }
  ~ResourceOverlay() {
    engine::Resources::SetRoot(m_previous);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }
  ResourceOverlay(const ResourceOverlay&) = delete;
  ResourceOverlay& operator=(const ResourceOverlay&) = delete;

  const std::filesystem::path& root() const { return m_root; }

 private:
  std::filesystem::path m_root;
  std::filesystem::path m_previous;
};

}  // namespace testsupport
