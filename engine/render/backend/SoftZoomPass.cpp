#include "engine/render/backend/SoftZoomPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/backend/SoftPixel.h"

namespace engine::soft {
namespace {

constexpr int kFracBits = 32;
constexpr double kFracOne = double(int64_t(1) << kFracBits);

// The texel coordinate (less half a texel, as linear sampling places its
// samples at texel centres) of pixel centre i + 0.5, in fixed point.
int64_t Start(float c, float m) {
  return std::llround((double(c) + (0.5 - double(c)) * double(m) - 0.5) * kFracOne);
}

uint32_t Weight(int64_t t) { return uint32_t(t >> (kFracBits - 8)) & 255; }
int Clamp(int64_t whole, int size) { return int(std::clamp<int64_t>(whole, 0, size - 1)); }

// A pixel's four channels as 16-bit lanes of one word: r, g, b, a from the
// lowest.
uint64_t Spread(uint32_t p) {
  uint64_t x = p;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  return (x | x << 8) & 0x00FF00FF00FF00FFull;
}

}  // namespace

void AverageWithScaled(Image dst, ConstImage src, float cx, float cy, float m) {
  const int w = dst.width, h = dst.height;
  const int64_t step = std::llround(double(m) * kFracOne);
  const int64_t u0 = Start(cx, m);
  // The texels this walk reads along a row, for the row of mixed texels.
  const int first = Clamp(u0 >> kFracBits, w);
  const int last = Clamp(((u0 + step * (w - 1)) >> kFracBits) + 1, w);
  // One row of texels mixed vertically (weights in 1/256), made once per
  // target row; grown once per thread, so frames allocate nothing.
  thread_local std::vector<uint64_t> scratch;
  if (scratch.size() < size_t(w)) scratch.resize(size_t(w));
  // A local pointer: the byte stores below could alias the vector's own.
  uint64_t* const mixed = scratch.data();
  constexpr uint64_t kEven = 0x0000FFFF0000FFFFull, kHalf = 128 | uint64_t(128) << 32;
  constexpr uint64_t kLevels = 0x00FFFFFF00FFFFFFull, kByteLanes32 = 0x000000FF000000FFull;
  constexpr uint64_t kByte0 = 0xFFull, kByteLanes16 = 0x00FF00FF00FF00FFull, kRound = 0x0080008000800080ull;
  int64_t v = Start(cy, m);
  for (int y = 0; y < h; ++y, v += step) {
    const uint8_t* r0 = src.pixels + size_t(Clamp(v >> kFracBits, h)) * size_t(w) * 4;
    const uint8_t* r1 = src.pixels + size_t(Clamp((v >> kFracBits) + 1, h)) * size_t(w) * 4;
    const uint64_t fy = Weight(v);
    for (int x = first; x <= last; ++x)
      mixed[x] =
          Spread(LoadPixel(r0 + size_t(x) * 4)) * (256 - fy) + Spread(LoadPixel(r1 + size_t(x) * 4)) * fy;
    const uint8_t* copy = src.pixels + size_t(y) * size_t(w) * 4;
    uint8_t* out = dst.pixels + size_t(y) * size_t(w) * 4;
    int64_t u = u0;
    for (int x = 0; x < w; ++x, u += step, copy += 4, out += 4) {
      const uint64_t a = mixed[Clamp(u >> kFracBits, w)];
      const uint64_t b = mixed[Clamp((u >> kFracBits) + 1, w)];
      const uint64_t fx = Weight(u);
      // The bilinear sample, r and b, then g and a, in 32-bit lanes: the
      // rasteriser's (sum of texel * weight + 128) >> 8 in 1/256 of a level,
      // then rounded to a level.
      const uint64_t rb = (((a & kEven) * (256 - fx) + (b & kEven) * fx + kHalf) >> 8) & kLevels;
      const uint64_t ga =
          ((((a >> 16) & kEven) * (256 - fx) + ((b >> 16) & kEven) * fx + kHalf) >> 8) & kLevels;
      // Back to 16-bit lanes r, g, b, a; the opaque texel at half alpha has
      // source alpha 128 (127.5 rounded as Modulate does), and blending
      // takes 255 in its alpha lane.
      const uint64_t sample = (((rb + kHalf) >> 8) & kByteLanes32) | ((((ga + kHalf) >> 8) & kByte0) << 16) |
                              (uint64_t(255) << 48);
      // Normal blending at source alpha 128 over the copy, all four lanes
      // at once: div255(s * 128 + d * 127) with SoftRasterizer's rounding.
      uint64_t mix = sample * 128 + Spread(LoadPixel(copy)) * 127 + kRound;
      mix = ((mix + ((mix >> 8) & kByteLanes16)) >> 8) & kByteLanes16;
      mix = (mix | mix >> 8) & 0x0000FFFF0000FFFFull;
      StorePixel(out, uint32_t(mix | mix >> 16));
    }
  }
}

}  // namespace engine::soft
