#pragma once
// A resource root made of the shipped Resources/ with test content laid over
// it: every shipped entry is copied, and the files of the overlay folder
// (same layout, e.g. Scenes/Level1.scene.json) are copied in beside them or in
// place of them. Copies, not links: the engine reads nothing that links
// outside its root. The engine reads from it while the object lives.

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
    Merge(shipped, overlay, m_root);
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
  // Copies each entry of `base` into `out`; a folder that `top` also has is
  // made anew and merged one level down, a file of `top` wins.
  static void Merge(const std::filesystem::path& base, const std::filesystem::path& top,
                    const std::filesystem::path& out) {
    namespace fs = std::filesystem;
    fs::create_directories(out);
    for (const auto& e : fs::directory_iterator(base)) {
      const fs::path name = e.path().filename();
      if (e.is_directory() && fs::is_directory(top / name))
        Merge(e.path(), top / name, out / name);
      else if (!fs::exists(top / name))
        fs::copy(e.path(), out / name, fs::copy_options::recursive);
    }
    if (!fs::is_directory(top)) return;
    for (const auto& e : fs::directory_iterator(top)) {
      const fs::path name = e.path().filename();
      if (!fs::exists(out / name)) {
        if (e.is_directory() && !fs::exists(base / name))
          fs::copy(e.path(), out / name, fs::copy_options::recursive);
        else if (!e.is_directory())
          fs::copy(e.path(), out / name, fs::copy_options::recursive);
      }
    }
  }

  std::filesystem::path m_root;
  std::filesystem::path m_previous;
};

}  // namespace testsupport
