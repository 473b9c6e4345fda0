#pragma once
// A radial falloff (the vignette) drawn straight into RGBA memory, without a
// mask texture: per row, the pixels outside the disc take the colour, the
// clear core is skipped, and the ring between reads its alpha from a table
// indexed by the squared distance. All integer, so the bytes are the same on
// every machine.

#include <cstdint>

#include "engine/render/backend/SoftRasterizer.h"

namespace engine::soft {

// Table entries over the squared distance d^2 = 0 .. 1 (d = 1 on the rim).
constexpr int kFalloffSteps = 4096;

// alpha[i] = round(255 * (1 - (1 - i / kFalloffSteps) ^ smoothness)); the
// last entry (the rim) is 255. `smoothness16` is the exponent in 1/65536
// (0 gives a hard edge).
void MakeFalloffTable(int64_t smoothness16, uint8_t alpha[kFalloffSteps + 1]);

// The table entry of a point at squared distance `d2` from the centre of a
// disc of squared radius `r2` (both in the same units, d2 < r2).
struct FalloffIndex {
  explicit FalloffIndex(int64_t r2);
  int operator()(int64_t d2) const;
  int64_t inverse;  // kFalloffSteps * 2^32 / r2
};

struct Falloff {
  int64_t cx = 0, cy = 0;            // centre in 1/256 pixel, origin top left, y down
  int64_t radius = 0;                // in 1/256 pixel, > 0
  const uint8_t* alpha = nullptr;    // a MakeFalloffTable table
  uint8_t rgba[4] = {0, 0, 0, 255};  // its alpha scales the table's
};

// Blends (normal) the colour over every pixel of `clip` at the falloff's
// alpha: the table's inside the disc, full outside it.
void DrawFalloff(Image dst, PixelRect clip, const Falloff& f);

}  // namespace engine::soft
