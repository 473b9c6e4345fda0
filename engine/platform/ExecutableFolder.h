#pragma once
// The folder of the running executable, so an installed program can find the
// files installed beside it.

#include <filesystem>

namespace engine {

// Absolute folder of the executable; empty when the platform cannot tell.
std::filesystem::path ExecutableFolder();

}  // namespace engine
