#pragma once
// One pass of the zoom blur on the CPU, in one walk over the target: what
// the rasteriser draws for an opaque copy of `src` followed by `src` scaled
// by 1 / m about a centre, linearly sampled, at half alpha (colour
// (1, 1, 1, 0.5), normal blending), with the same texel weights and
// rounding. Coordinates are SDL's (origin top left, y down), in pixels.

#include "engine/render/backend/SoftRasterizer.h"

namespace engine::soft {

// `dst` and `src` have the same size and are different images.
void AverageWithScaled(Image dst, ConstImage src, float cx, float cy, float m);

}  // namespace engine::soft
