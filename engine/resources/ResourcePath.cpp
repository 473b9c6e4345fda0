#include "engine/resources/ResourcePath.h"

#include "engine/core/PrintableText.h"

namespace engine {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.size() > kMaxResourcePathLength) return false;
  // "C:", "C:/x" and "C:x" all name a drive on Windows.
  if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') return false;
  if (path.find('\\') != std::string_view::npos || HasControlCharacter(path)) return false;
  // Splitting on '/' also catches a leading '/' (empty first component),
  // doubled slashes and a trailing slash.
  size_t start = 0;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part.empty() || part == "." || part == ".." || part.size() > kMaxResourceNameLength) return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

std::string UnsafeResourcePathMessage(std::string_view path) {
  return "Resources: refused unsafe path \"" + PrintableText(path) + "\"";
}

}  // namespace engine
