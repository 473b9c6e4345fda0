#pragma once
// Value types shared by the render device and the software rasteriser.

#include <cstdint>

#include "engine/math/Vec.h"

namespace engine {

// Same formulas on every device (they are SDL's BLEND, ADD and MUL):
enum class BlendMode : uint8_t {
  Normal,    // rgb = src * srcA + dst * (1 - srcA); a = srcA + dstA * (1 - srcA)
  Additive,  // rgb = src * srcA + dst;               a = dstA
  Multiply,  // rgb = src * dst + dst * (1 - srcA);   a = dstA
};

enum class TextureFilter : uint8_t { Nearest, Linear };

struct Vertex {
  Vec2 position;  // pixels, origin bottom left
  Color color;    // multiplies the texture
  Vec2 uv;        // 0..1, origin bottom left
};

}  // namespace engine
