#pragma once
// Exact CPU triangle rasteriser used by headless render devices: the same
// input always gives the same bytes, with no display and no GPU. SDL's own
// software renderer is not used for this because its triangle texture
// mapping is inexact (whole texels at vertices only; small textures map to
// a single texel).
//
// Coverage follows the top-left rule on pixel centres with vertex positions
// snapped to 1/256 pixel, so triangles sharing an edge never overlap or
// leave gaps. Coordinates here are SDL's: origin top left, y down, uv (0,0)
// at the image's top-left corner.

#include <cstdint>

#include "engine/render/backend/RenderTypes.h"

namespace engine::soft {

// RGBA bytes, rows from top to bottom, tightly packed.
struct Image {
  uint8_t* pixels = nullptr;
  int width = 0, height = 0;
};

struct ConstImage {
  const uint8_t* pixels = nullptr;
  int width = 0, height = 0;
};

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct SoftVertex {
  float x = 0, y = 0;
  Color color;
  float u = 0, v = 0;
};

void Fill(Image dst, const uint8_t rgba[4]);

// Draws one triangle into `dst` within `clip`. A null texture means white.
void DrawTriangle(Image dst, PixelRect clip, const SoftVertex& a, const SoftVertex& b, const SoftVertex& c,
                  const ConstImage* texture, TextureFilter filter, BlendMode blend);

}  // namespace engine::soft
