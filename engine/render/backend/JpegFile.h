#pragma once
// Writes RGBA pixels (rows top to bottom, 4 bytes a pixel) as a JPEG file.
// The file is written beside `path` and renamed over it, so a failed write
// never leaves half a picture in place of the old one.

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Status.h"

namespace engine {

// Errors read "<path>: <reason>".
Status WriteJpeg(const std::string& path, std::span<const uint8_t> rgba, int width, int height, int quality);

}  // namespace engine
