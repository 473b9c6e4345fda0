#include "engine/resources/ResourcePath.h"

#include <cstdio>

namespace engine {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty()) return false;
  // "C:", "C:/x" and "C:x" all name a drive on Windows.
  if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') return false;
  for (char c : path) {
    if (c == '\\' || IsControl(static_cast<unsigned char>(c))) return false;
  }
  // Splitting on '/' also catches a leading '/' (empty first component),
  // doubled slashes and a trailing slash.
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::string UnsafeResourcePathMessage(std::string_view path) {
  std::string shown;
  shown.reserve(path.size());
  for (char c : path) {
    if (IsControl(static_cast<unsigned char>(c))) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
      shown += buf;
    } else {
      shown += c;
    }
  }
  return "Resources: refused unsafe path \"" + shown + "\"";
}

}  // namespace engine
