#pragma once
// Whole-file reads of data that may be untrusted (saves, content). The file is
// opened without blocking, so a FIFO under the name cannot hang the reader,
// and anything but a regular file (FIFO, device, folder, socket) is refused.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

enum class SymlinkPolicy { Follow, Refuse };

// Errors read "cannot open \"<path>\": <why>", "\"<path>\" is not a regular
// file" or "cannot read \"<path>\": <why>"; callers add their own context.
Result<std::vector<uint8_t>> ReadRegularFile(const std::string& path,
                                             SymlinkPolicy links = SymlinkPolicy::Follow);

}  // namespace engine
