#pragma once
// The pixel size an image file declares, read from its header before any
// decoding, so that an oversized image is refused before memory is spent.
//
// SVG: read the way the rasteriser (nanosvg through SDL_image, 96 dpi) reads
// it: the last `width`/`height`/`viewBox` given on an `svg` element outside
// `defs`; px, pt, pc, mm, cm and in are converted, a length of 0 or in percent
// falls back to the viewBox. A document with no positive size, or sized in
// em/ex (which depend on styles), is refused. PNG: the IHDR chunk.

#include <cstdint>
#include <span>

#include "engine/core/Status.h"

namespace engine {

struct DeclaredImageSize {
  double width = 0;
  double height = 0;
  // Both given as whole pixels (PNG, or an SVG's width/height in px or user
  // units): the rasteriser produces exactly this size.
  bool wholePixels = false;
};

Result<DeclaredImageSize> DeclaredSvgSize(std::span<const uint8_t> bytes);
Result<DeclaredImageSize> DeclaredPngSize(std::span<const uint8_t> bytes);

}  // namespace engine
