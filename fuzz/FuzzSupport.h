#pragma once
// What the fuzz targets share: every type registered, a headless engine, and
// a private copy of the shipped content as the resource root, so a target can
// put its input where a loader reads a file.
//
// The targets build with clang and libFuzzer (LOCKWISE_FUZZ) and, with the
// entry point renamed, into the corpus replay test of the regular build.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Once per process; later calls do nothing.
void Prepare();

// The input as text (JSON loaders take any bytes).
inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Writes the bytes to `path` below the private resource root.
void PutFile(std::string_view path, std::string_view bytes);

// Runs headless frames; stops at the first frame that reports an error.
void RunFrames(int n);

// Drops what the last input built: objects, tweens, prefab templates and the
// cached assets nobody holds (the shipped sprites stay cached).
void ForgetLoaded();

// A broken invariant: says which and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* check);

}  // namespace fuzzsupport

#define FUZZ_CHECK(cond)                                         \
  do {                                                           \
    if (!(cond)) ::fuzzsupport::Fail(__FILE__, __LINE__, #cond); \
  } while (0)
