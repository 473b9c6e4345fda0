/*
 * Ties a temporary directory to the lifetime of one object and makes it the data path of
 * engine::Application. Construct it before code that resolves that path. The file helpers work
 * directly on the disk, so a test can inspect or damage what a save store wrote without going
 * through the store.
 */
#pragma once
// A fresh persistent data folder for one test: the application's data path
// points at a new temporary folder, removed again afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"

namespace savetest {

class SaveTestFolder {
 public:
  explicit SaveTestFolder(const std::string& packageId = "com.tamber.lockwise") {
    std::string pattern = (std::filesystem::temp_directory_path() / "lockwise-save-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp replaces the X characters in place and needs a writable, null-terminated buffer.
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
    m_dir = buf.data();
    engine::PlatformSettings s;
    s.dataDir = m_dir.string();
    s.packageId = packageId;
    s.headless = true;
    // Configure reports failure as text; an empty string means success.
    const std::string error = engine::Application::Configure(s);
    if (!error.empty()) ADD_FAILURE() << error;
  }
  ~SaveTestFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_dir, ec);
  }
  // A copy would remove the directory while the other object still uses it.
  SaveTestFolder(const SaveTestFolder&) = delete;
  SaveTestFolder& operator=(const SaveTestFolder&) = delete;

  const std::filesystem::path& dir() const { return m_dir; }
  std::filesystem::path operator/(const std::string& name) const { return m_dir / name; }

  bool Has(const std::string& name) const { return std::filesystem::exists(m_dir / name); }
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(m_dir))
      out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting lets tests compare against a literal list.
    std::sort(out.begin(), out.end());
    return out;
  }
  // A missing file gives an empty vector, just like an empty one; use Has to tell them apart.
  std::vector<uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(m_dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Replaces existing content, byte for byte.
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(m_dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path m_dir;
};

}  // namespace savetest
