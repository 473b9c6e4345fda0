#pragma once
// Validation of resource paths before they reach the file system. A resource path
// is relative to the resource root, uses '/' between components and has no
// extension; the loader adds one.

#include <string>
#include <string_view>

namespace engine {

// False for paths that could leave the resource root or mean different files on
// different systems: empty, absolute, with a drive name, with a backslash, with
// "." or ".." components, with empty components ("a//b", "a/"), or with control
// characters (NUL included), or longer than the file systems take.
bool IsSafeResourcePath(std::string_view path);
inline constexpr size_t kMaxResourcePathLength = 1024;
inline constexpr size_t kMaxResourceNameLength = 200;  // one component, before its extension

// "Resources: refused unsafe path "<path>"", shown by PrintableText so the
// message cannot break a log line nor fill it.
std::string UnsafeResourcePathMessage(std::string_view path);

}  // namespace engine
