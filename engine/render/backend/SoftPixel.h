#pragma once
// Pixel words and the normal blend shared by the software renderer's passes.
// A pixel as one word: r in bits 0-7, g 8-15, b 16-23, a 24-31, whatever the
// byte order of the machine. Integer maths only, so pictures are the same on
// every machine.

#include <cstdint>

namespace engine::soft {

[[gnu::always_inline]] inline uint32_t Div255(uint32_t x) { return (x + 127) / 255; }

[[gnu::always_inline]] inline uint32_t LoadPixel(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

[[gnu::always_inline]] inline void StorePixel(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

// Normal blending two channels at a time (r and b, then g and a): each
// 16-bit lane holds x = s * sa + d * (255 - sa) <= 255 * 255 and is divided
// by 255 with rounding, as Div255 does. Alpha uses 255 for its source, which
// gives sa + Div255(da * (255 - sa)).
[[gnu::always_inline]] inline void BlendNormal(uint8_t* p, uint32_t src) {
  const uint32_t sa = src >> 24;
  if (sa == 0) return;
  if (sa == 255) {
    StorePixel(p, src);
    return;
  }
  const uint32_t dst = LoadPixel(p), da = 255 - sa;
  auto div255 = [](uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  };
  const uint32_t rb = div255((src & 0x00FF00FFu) * sa + (dst & 0x00FF00FFu) * da);
  const uint32_t ga = div255((((src >> 8) & 0xFFu) | 0x00FF0000u) * sa + ((dst >> 8) & 0x00FF00FFu) * da);
  StorePixel(p, rb | ga << 8);
}

}  // namespace engine::soft
