#include "engine/render/backend/SoftFalloff.h"

// Sections: fixed-point powers, the index, rows.

#include <algorithm>
#include <cmath>

#include "engine/render/backend/SoftPixel.h"

namespace engine::soft {
namespace {

// --- Fixed-point powers (Q30) -----------------------------------------------

constexpr int kQ = 30;
constexpr uint64_t kOne = uint64_t(1) << kQ;
constexpr int kFracBits = 20;  // bits of the logarithm's fraction

constexpr uint64_t Isqrt(uint64_t v) {
  uint64_t r = 0;
  for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2) {
    if (v >= r + bit) {
      v -= r + bit;
      r = (r >> 1) + bit;
    } else {
      r >>= 1;
    }
  }
  return r;
}

// kRoots[k] = 2^(-2^-(k+1)) in Q30: sqrt(1/2), its square root, and so on.
struct Roots {
  uint64_t v[kFracBits];
  constexpr Roots() : v() {
    uint64_t c = Isqrt(kOne << (kQ - 1));  // sqrt(1/2)
    for (int k = 0; k < kFracBits; ++k) {
      v[k] = c;
      c = Isqrt(c << kQ);
    }
  }
};
constexpr Roots kRoots;

// -log2(m / 2^12) for 1 <= m <= 4096, with kFracBits fraction bits.
int64_t NegLog2(uint64_t m) {
  int whole = 0;
  while ((m >> (whole + 1)) != 0) ++whole;
  uint64_t y = (m << kQ) >> whole;  // m / 2^whole in [1, 2), Q30
  int64_t frac = 0;
  for (int b = kFracBits - 1; b >= 0; --b) {
    y = (y * y) >> kQ;
    if (y >= 2 * kOne) {
      y >>= 1;
      frac |= int64_t(1) << b;
    }
  }
  const int64_t log2m = (int64_t(whole) << kFracBits) | frac;
  return (int64_t(12) << kFracBits) - log2m;
}

// 2^(-e) in Q30 for e >= 0 with kFracBits fraction bits.
uint64_t Exp2Neg(int64_t e) {
  const int64_t whole = e >> kFracBits;
  if (whole > kQ) return 0;
  uint64_t r = kOne;
  for (int k = 0; k < kFracBits; ++k)
    if (e & (int64_t(1) << (kFracBits - 1 - k))) r = (r * kRoots.v[k]) >> kQ;
  return r >> whole;
}

void BlendRun(uint8_t* p, int n, uint32_t src) {
  if ((src >> 24) == 255) {
    for (int i = 0; i < n; ++i, p += 4) StorePixel(p, src);
    return;
  }
  for (int i = 0; i < n; ++i, p += 4) BlendNormal(p, src);
}

// Largest h >= 0 with h * h < v (v > 0).
int64_t HalfWidth(int64_t v) {
  int64_t h = int64_t(std::sqrt(double(v)));
  while (h > 0 && h * h >= v) --h;
  while ((h + 1) * (h + 1) < v) ++h;
  return h;
}

// Pixels x whose centre lies strictly within h of c: [first, end).
void Within(int64_t c, int64_t h, int64_t& first, int64_t& end) {
  // |x * 256 + 128 - c| <= h
  auto floorDiv = [](int64_t v, int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
  first = -floorDiv(-(c - h - 128), 256);  // ceil
  end = floorDiv(c + h - 128, 256) + 1;
}

}  // namespace

void MakeFalloffTable(int64_t smoothness16, uint8_t alpha[kFalloffSteps + 1]) {
  smoothness16 = std::clamp<int64_t>(smoothness16, 0, int64_t(1) << 26);
  for (int i = 0; i < kFalloffSteps; ++i) {
    uint64_t clear = kOne;
    if (smoothness16 > 0) {
      const int64_t e = (smoothness16 * NegLog2(uint64_t(kFalloffSteps - i))) >> 16;
      clear = Exp2Neg(e);
    }
    alpha[i] = uint8_t((255 * (kOne - clear) + kOne / 2) >> kQ);
  }
  alpha[kFalloffSteps] = 255;
}

FalloffIndex::FalloffIndex(int64_t r2) : inverse(int64_t((uint64_t(kFalloffSteps) << 32) / uint64_t(r2))) {}

int FalloffIndex::operator()(int64_t d2) const {
  // d2 < r2, so the product stays below kFalloffSteps * 2^32.
  return int(std::min<int64_t>(kFalloffSteps, (d2 * inverse + (int64_t(1) << 31)) >> 32));
}

void DrawFalloff(Image dst, PixelRect clip, const Falloff& f) {
  clip.x0 = std::max(clip.x0, 0);
  clip.y0 = std::max(clip.y0, 0);
  clip.x1 = std::min(clip.x1, dst.width);
  clip.y1 = std::min(clip.y1, dst.height);
  if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1 || f.radius <= 0 || !f.alpha) return;
  const uint32_t ca = f.rgba[3];
  const uint32_t rgb = uint32_t(f.rgba[0]) | uint32_t(f.rgba[1]) << 8 | uint32_t(f.rgba[2]) << 16;
  // The source pixel of each table entry.
  uint32_t source[kFalloffSteps + 1];
  for (int i = 0; i <= kFalloffSteps; ++i) source[i] = rgb | Div255(f.alpha[i] * ca) << 24;
  const uint32_t outside = rgb | Div255(255 * ca) << 24;

  const int64_t r2 = f.radius * f.radius;
  const FalloffIndex index(r2);
  // The clear core: squared distances below `core` index entries of alpha 0.
  int64_t core = 0;
  if (source[0] >> 24 == 0) {
    int64_t lo = 0, hi = r2;  // alpha is 0 at lo; look for the first d2 where it is not
    while (lo + 1 < hi) {
      const int64_t mid = lo + (hi - lo) / 2;
      (source[index(mid)] >> 24 == 0 ? lo : hi) = mid;
    }
    core = hi;
  }

  for (int y = clip.y0; y < clip.y1; ++y) {
    uint8_t* row = dst.pixels + size_t(y) * size_t(dst.width) * 4;
    const int64_t dy = int64_t(y) * 256 + 128 - f.cy, dy2 = dy * dy;
    int64_t inFirst = clip.x1, inEnd = clip.x1;  // the disc's pixels in this row
    if (dy2 < r2) {
      Within(f.cx, HalfWidth(r2 - dy2), inFirst, inEnd);
      inFirst = std::clamp<int64_t>(inFirst, clip.x0, clip.x1);
      inEnd = std::clamp<int64_t>(inEnd, inFirst, clip.x1);
    }
    int64_t coreFirst = inFirst, coreEnd = inFirst;
    if (dy2 < core) {
      Within(f.cx, HalfWidth(core - dy2), coreFirst, coreEnd);
      coreFirst = std::clamp<int64_t>(coreFirst, inFirst, inEnd);
      coreEnd = std::clamp<int64_t>(coreEnd, coreFirst, inEnd);
    }
    BlendRun(row + size_t(clip.x0) * 4, int(inFirst - clip.x0), outside);
    auto ring = [&](int64_t from, int64_t to) {
      for (int64_t x = from; x < to; ++x) {
        const int64_t dx = x * 256 + 128 - f.cx;
        BlendNormal(row + size_t(x) * 4, source[index(dx * dx + dy2)]);
      }
    };
    ring(inFirst, coreFirst);
    ring(coreEnd, inEnd);
    BlendRun(row + size_t(inEnd) * 4, int(clip.x1 - inEnd), outside);
  }
}

}  // namespace engine::soft
