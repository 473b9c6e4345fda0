#include "engine/render/backend/SoftRasterizer.h"

// Sections: fixed-point set-up, texel sampling, blending, spans, DrawTriangle.
//
// Everything per pixel is integer. Attributes (colour, texel coordinates) are
// linear over the triangle: each row's start value is computed in double from
// the exact edge values (IEEE double without contraction gives the same bits
// on every machine; the build turns contraction off for this file) and the
// row is then walked with a fixed-point step.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/backend/SoftPixel.h"

namespace engine::soft {
namespace {

constexpr int kSubBits = 8;  // 1/256 pixel
constexpr int64_t kSub = int64_t(1) << kSubBits;
constexpr float kMaxCoord = float(1 << 20);

constexpr int kFracBits = 32;  // fraction bits of interpolated attributes
constexpr double kFracOne = double(int64_t(1) << kFracBits);
constexpr double kMaxAttr = double(1 << 24);    // keeps attributes far from overflow
constexpr int64_t kMaxColour = 16 * 255 * 256;  // colour * 255 * 256, before clamping

struct Fixed {
  int64_t x, y;
};

bool ToFixed(const SoftVertex& v, Fixed& out) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kMaxCoord || std::fabs(v.y) > kMaxCoord)
    return false;
  out = {std::llround(double(v.x) * kSub), std::llround(double(v.y) * kSub)};
  return true;
}

int64_t Edge(Fixed a, Fixed b, int64_t px, int64_t py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// With the winding used here (positive area, y down) the interior lies where
// the edge functions are positive; top edges run right, left edges run up.
int TopLeftBias(Fixed a, Fixed b) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  return ((dy == 0 && dx > 0) || dy < 0) ? 1 : 0;
}

int64_t FloorDiv(int64_t v, int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

double ClampAttr(double v) { return std::clamp(v, -kMaxAttr, kMaxAttr); }

// One attribute as a function of the edge values w0, w1 (vertex weights of
// vertices 0 and 1; vertex 2 takes the rest).
struct Linear {
  double base = 0, d0 = 0, d1 = 0;  // a2, a0 - a2, a1 - a2
  int64_t step = 0;                 // per pixel along x, fixed point

  Linear() = default;
  Linear(double a0, double a1, double a2, int64_t step0, int64_t step1, double invArea)
      : base(ClampAttr(a2)), d0(ClampAttr(a0) - base), d1(ClampAttr(a1) - base) {
    step = std::llround((d0 * double(step0) + d1 * double(step1)) * invArea * kFracOne);
  }
  int64_t At(int64_t w0, int64_t w1, double invArea) const {
    const double l0 = double(w0) * invArea, l1 = double(w1) * invArea;
    return std::llround((base + d0 * l0 + d1 * l1) * kFracOne);
  }
};

// --- Texel sampling: channels in 1/256 of a level (0 .. 255 * 256) --------

struct Texels {
  const uint8_t* pixels;
  int width, height;
  size_t X(int64_t x) const { return size_t(std::clamp<int64_t>(x, 0, width - 1)) * 4; }
  const uint8_t* Row(int64_t y) const {
    return pixels + size_t(std::clamp<int64_t>(y, 0, height - 1)) * size_t(width) * 4;
  }
};

// Texel coordinates carry kFracBits fraction bits; linear sampling weighs
// neighbours by the top 8 of them.
int64_t Whole(int64_t c) { return c >> kFracBits; }
uint32_t Weight(int64_t c) { return uint32_t(c >> (kFracBits - 8)) & 255; }

// Bilinear mix of the texels at x and x + 1 in rows `r0` and `r1`, in 1/256
// of a level.
[[gnu::always_inline]] inline void SampleLinear(const Texels& t, const uint8_t* r0, const uint8_t* r1,
                                                uint32_t fy, int64_t u, uint32_t out[4]) {
  const size_t xa = t.X(Whole(u)), xb = t.X(Whole(u) + 1);
  const uint32_t fx = Weight(u);
  const uint8_t *a = r0 + xa, *b = r0 + xb, *c = r1 + xa, *d = r1 + xb;
  const uint32_t wa = (256 - fx) * (256 - fy), wb = fx * (256 - fy), wc = (256 - fx) * fy, wd = fx * fy;
  for (int k = 0; k < 4; ++k) out[k] = (a[k] * wa + b[k] * wb + c[k] * wc + d[k] * wd + 128) >> 8;
}

// --- Blending: 8-bit source over 8-bit destination ------------------------

uint32_t Pack(const uint32_t s[4]) { return s[0] | s[1] << 8 | s[2] << 16 | s[3] << 24; }

template <BlendMode B>
[[gnu::always_inline]] inline void Blend(uint8_t* p, const uint32_t s[4]) {
  const uint32_t sa = s[3];
  if constexpr (B == BlendMode::Normal) {
    BlendNormal(p, Pack(s));
  } else if constexpr (B == BlendMode::Additive) {
    if (sa == 0) return;
    for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::min<uint32_t>(255, p[k] + Div255(s[k] * sa)));
  } else {
    static_assert(B == BlendMode::Multiply);
    for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::min<uint32_t>(255, Div255(p[k] * (s[k] + 255 - sa))));
  }
}

// --- Spans ----------------------------------------------------------------

enum class Tex { None, Nearest, Linear };
// White needs no multiplication with the texel; the result is the same.
enum class Tint { White, Constant, Varying };

// Attributes of one span: colour (c * 255 * 256 in fixed point) and texel
// coordinates, each with its start and step.
struct SpanAttrs {
  int64_t colour[4], colourStep[4];
  int64_t u, v, uStep, vStep;
};

uint32_t ColourLevel(int64_t fixed) {
  return uint32_t(std::clamp<int64_t>(fixed >> (kFracBits - 8), 0, kMaxColour));
}

// Source channel from colour and texel, both in 1/256 of a level: the
// rounded product, clamped to a byte.
uint32_t Modulate(uint32_t colour, uint32_t texel) {
  const uint64_t p = (uint64_t(colour) * texel + 255u * 32768u) / (255u * 65536u);
  return uint32_t(std::min<uint64_t>(p, 255));
}

template <Tex T, Tint C, BlendMode B>
void DrawSpan(uint8_t* row, int xs, int xe, SpanAttrs a, const Texels& tex) {
  uint32_t colour[4];
  for (int k = 0; k < 4; ++k) colour[k] = ColourLevel(a.colour[k]);
  // Most spans keep to one texel row (or pair of rows): find them once.
  const bool rowsFixed = a.vStep == 0;
  const uint8_t *row0 = nullptr, *row1 = nullptr;
  uint32_t fy = 0;
  if (T != Tex::None && rowsFixed) {
    row0 = tex.Row(Whole(a.v));
    row1 = tex.Row(Whole(a.v) + 1);
    fy = Weight(a.v);
  }
  uint8_t* p = row + size_t(xs) * 4;
  if constexpr (T == Tex::Nearest && C == Tint::White && B == BlendMode::Normal) {
    // One texel per pixel along one texel row: walk both rows together.
    const int64_t first = Whole(a.u), last = Whole(a.u + a.uStep * (xe - xs - 1));
    if (rowsFixed && a.uStep == int64_t(1) << kFracBits && first >= 0 && last < tex.width) {
      const uint8_t* q = row0 + size_t(first) * 4;
      int x = xs;
      // Sprites are mostly runs of opaque or clear texels: take four at a time.
      for (; x + 4 <= xe; x += 4, p += 16, q += 16) {
        const uint8_t all = q[3] & q[7] & q[11] & q[15], any = q[3] | q[7] | q[11] | q[15];
        if (all == 255) {
          std::memcpy(p, q, 16);
        } else if (any != 0) {
          for (int k = 0; k < 16; k += 4) BlendNormal(p + k, LoadPixel(q + k));
        }
      }
      for (; x < xe; ++x, p += 4, q += 4) BlendNormal(p, LoadPixel(q));
      return;
    }
  }
  for (int x = xs; x < xe; ++x, p += 4) {
    if constexpr (C == Tint::Varying) {
      for (int k = 0; k < 4; ++k) {
        colour[k] = ColourLevel(a.colour[k]);
        a.colour[k] += a.colourStep[k];
      }
    }
    uint32_t s[4];
    if constexpr (T == Tex::None) {
      for (int k = 0; k < 4; ++k) s[k] = std::min<uint32_t>((colour[k] + 128) >> 8, 255);
    } else if constexpr (T == Tex::Nearest) {
      const uint8_t* q = (rowsFixed ? row0 : tex.Row(Whole(a.v))) + tex.X(Whole(a.u));
      if constexpr (C == Tint::White && B == BlendMode::Normal) {
        // The texel as it is: no per-channel work at all.
        a.u += a.uStep;
        a.v += a.vStep;
        BlendNormal(p, LoadPixel(q));
        continue;
      }
      for (int k = 0; k < 4; ++k) s[k] = C == Tint::White ? q[k] : Modulate(colour[k], uint32_t(q[k]) << 8);
    } else {
      uint32_t t[4];
      if (rowsFixed)
        SampleLinear(tex, row0, row1, fy, a.u, t);
      else
        SampleLinear(tex, tex.Row(Whole(a.v)), tex.Row(Whole(a.v) + 1), Weight(a.v), a.u, t);
      for (int k = 0; k < 4; ++k) s[k] = C == Tint::White ? (t[k] + 128) >> 8 : Modulate(colour[k], t[k]);
    }
    if constexpr (T != Tex::None) {
      a.u += a.uStep;
      a.v += a.vStep;
    }
    Blend<B>(p, s);
  }
}

using SpanFn = void (*)(uint8_t*, int, int, SpanAttrs, const Texels&);

template <Tex T, Tint C>
SpanFn PickBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Normal:
      return &DrawSpan<T, C, BlendMode::Normal>;
    case BlendMode::Additive:
      return &DrawSpan<T, C, BlendMode::Additive>;
    case BlendMode::Multiply:
      return &DrawSpan<T, C, BlendMode::Multiply>;
  }
  return nullptr;  // not a blend mode: draw nothing
}

template <Tex T>
SpanFn PickTint(Tint tint, BlendMode blend) {
  switch (tint) {
    case Tint::White:
      return PickBlend<T, Tint::White>(blend);
    case Tint::Constant:
      return PickBlend<T, Tint::Constant>(blend);
    case Tint::Varying:
      return PickBlend<T, Tint::Varying>(blend);
  }
  return nullptr;
}

// The span functions of one triangle. Linear sampling whose weights are zero
// all along a span reads single texels, so it takes the nearest span.
struct Spans {
  SpanFn nearest = nullptr, linear = nullptr;
  Spans(Tex tex, Tint tint, BlendMode blend) {
    nearest = tex == Tex::None ? PickTint<Tex::None>(tint, blend) : PickTint<Tex::Nearest>(tint, blend);
    if (tex == Tex::Linear) linear = PickTint<Tex::Linear>(tint, blend);
  }
  SpanFn For(const SpanAttrs& a) const {
    if (!linear) return nearest;
    constexpr int64_t kFrac = (int64_t(1) << kFracBits) - 1;
    constexpr int64_t kWeight = int64_t(255) << (kFracBits - 8);  // the bits the weights use
    const bool whole = (a.uStep & kFrac) == 0 && (a.u & kWeight) == 0 && a.vStep == 0 && (a.v & kWeight) == 0;
    return whole ? nearest : linear;
  }
};

// The pixels [first, end) of a row, counted from the bounding box's left
// edge, where `w + step * k + bias > 0`.
void NarrowSpan(int64_t w, int64_t step, int bias, int64_t& first, int64_t& end) {
  const int64_t v = w + bias;
  if (step == 0) {
    if (v <= 0) end = first;  // empty
  } else if (step > 0) {
    first = std::max(first, FloorDiv(-v, step) + 1);
  } else {
    end = std::min(end, -FloorDiv(-v, -step));  // ceil(v / -step)
  }
}

}  // namespace

void Fill(Image dst, const uint8_t rgba[4]) {
  const size_t n = size_t(dst.width) * size_t(dst.height);
  if (n == 0) return;
  uint8_t* p = dst.pixels;
  std::memcpy(p, rgba, 4);
  // Double the filled part until the image is full.
  for (size_t done = 1; done < n;) {
    const size_t count = std::min(done, n - done);
    std::memcpy(p + done * 4, p, count * 4);
    done += count;
  }
}

void DrawTriangle(Image dst, PixelRect clip, const SoftVertex& va, const SoftVertex& vb, const SoftVertex& vc,
                  const ConstImage* texture, TextureFilter filter, BlendMode blend) {
  const SoftVertex* v[3] = {&va, &vb, &vc};
  Fixed p[3];
  for (int i = 0; i < 3; ++i)
    if (!ToFixed(*v[i], p[i])) return;
  int64_t area = Edge(p[0], p[1], p[2].x, p[2].y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(v[1], v[2]);
    area = -area;
  }

  clip.x0 = std::max(clip.x0, 0);
  clip.y0 = std::max(clip.y0, 0);
  clip.x1 = std::min(clip.x1, dst.width);
  clip.y1 = std::min(clip.y1, dst.height);
  const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
  const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
  const int x0 = int(std::max<int64_t>(clip.x0, FloorDiv(minX, kSub)));
  const int x1 = int(std::min<int64_t>(clip.x1, FloorDiv(maxX, kSub) + 1));
  const int y0 = int(std::max<int64_t>(clip.y0, FloorDiv(minY, kSub)));
  const int y1 = int(std::min<int64_t>(clip.y1, FloorDiv(maxY, kSub) + 1));
  if (x0 >= x1 || y0 >= y1) return;

  const bool textured = texture && texture->pixels && texture->width > 0 && texture->height > 0;
  const Tex tex = !textured ? Tex::None : filter == TextureFilter::Nearest ? Tex::Nearest : Tex::Linear;
  const bool varyingColour = !(v[0]->color == v[1]->color && v[1]->color == v[2]->color);
  const Tint tint = varyingColour                   ? Tint::Varying
                    : v[0]->color == Color::White() ? Tint::White
                                                    : Tint::Constant;
  const Spans spans(tex, tint, blend);
  if (!spans.nearest) return;

  // Edge i is opposite vertex i, so its value is vertex i's weight.
  const Fixed e0a = p[1], e0b = p[2], e1a = p[2], e1b = p[0], e2a = p[0], e2b = p[1];
  const int bias0 = TopLeftBias(e0a, e0b), bias1 = TopLeftBias(e1a, e1b), bias2 = TopLeftBias(e2a, e2b);
  const int64_t step0 = -(e0b.y - e0a.y) * kSub, step1 = -(e1b.y - e1a.y) * kSub,
                step2 = -(e2b.y - e2a.y) * kSub;
  const double invArea = 1.0 / double(area);

  // Colour as c * 255, texel coordinates in texels (less half a texel for
  // linear sampling, whose samples sit at texel centres).
  Linear colour[4], u, tv;
  auto channel = [&](int k, const Color& c) {
    const float ch[4] = {c.r, c.g, c.b, c.a};
    return double(ch[k]) * 255.0;
  };
  for (int k = 0; k < 4; ++k)
    colour[k] = Linear(channel(k, v[0]->color), channel(k, v[1]->color), channel(k, v[2]->color), step0,
                       step1, invArea);
  Texels texels{nullptr, 0, 0};
  if (textured) {
    texels = {texture->pixels, texture->width, texture->height};
    const double half = tex == Tex::Linear ? 0.5 : 0.0;
    auto tu = [&](const SoftVertex* s) { return double(s->u) * texture->width - half; };
    auto tvv = [&](const SoftVertex* s) { return double(s->v) * texture->height - half; };
    u = Linear(tu(v[0]), tu(v[1]), tu(v[2]), step0, step1, invArea);
    tv = Linear(tvv(v[0]), tvv(v[1]), tvv(v[2]), step0, step1, invArea);
  }

  for (int y = y0; y < y1; ++y) {
    const int64_t py = int64_t(y) * kSub + kSub / 2;
    const int64_t px = int64_t(x0) * kSub + kSub / 2;
    const int64_t w0 = Edge(e0a, e0b, px, py), w1 = Edge(e1a, e1b, px, py), w2 = Edge(e2a, e2b, px, py);
    int64_t first = 0, end = x1 - x0;
    NarrowSpan(w0, step0, bias0, first, end);
    NarrowSpan(w1, step1, bias1, first, end);
    NarrowSpan(w2, step2, bias2, first, end);
    if (first >= end) continue;

    const int64_t s0 = w0 + step0 * first, s1 = w1 + step1 * first;
    SpanAttrs a{};
    for (int k = 0; k < 4; ++k) {
      a.colour[k] = colour[k].At(s0, s1, invArea);
      a.colourStep[k] = colour[k].step;
    }
    if (textured) {
      a.u = u.At(s0, s1, invArea);
      a.v = tv.At(s0, s1, invArea);
      a.uStep = u.step;
      a.vStep = tv.step;
    }
    spans.For(a)(dst.pixels + size_t(y) * size_t(dst.width) * 4, x0 + int(first), x0 + int(end), a, texels);
  }
}

}  // namespace engine::soft
