#include "engine/render/backend/SoftRasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::soft {
namespace {

constexpr int kSubBits = 8;  // 1/256 pixel
constexpr int64_t kSub = int64_t(1) << kSubBits;
constexpr float kMaxCoord = float(1 << 20);

struct Fixed {
  int64_t x, y;
};

struct Rgbaf {
  float r, g, b, a;
};

bool ToFixed(const SoftVertex& v, Fixed& out) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kMaxCoord ||
      std::fabs(v.y) > kMaxCoord)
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

Rgbaf Texel(const ConstImage& t, int x, int y) {
  const uint8_t* p = t.pixels + (size_t(y) * size_t(t.width) + size_t(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Rgbaf Sample(const ConstImage& t, double u, double v, TextureFilter filter) {
  if (filter == TextureFilter::Nearest) {
    const int x = std::clamp(int(std::floor(u * t.width)), 0, t.width - 1);
    const int y = std::clamp(int(std::floor(v * t.height)), 0, t.height - 1);
    return Texel(t, x, y);
  }
  // Bilinear between texel centres, clamped at the edges.
  const double fx = u * t.width - 0.5, fy = v * t.height - 0.5;
  const double flx = std::floor(fx), fly = std::floor(fy);
  const float tx = float(fx - flx), ty = float(fy - fly);
  const int x0 = std::clamp(int(flx), 0, t.width - 1), x1 = std::clamp(int(flx) + 1, 0, t.width - 1);
  const int y0 = std::clamp(int(fly), 0, t.height - 1), y1 = std::clamp(int(fly) + 1, 0, t.height - 1);
  const Rgbaf a = Texel(t, x0, y0), b = Texel(t, x1, y0), c = Texel(t, x0, y1), d = Texel(t, x1, y1);
  auto mix = [&](float pa, float pb, float pc, float pd) {
    return (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
          mix(a.a, b.a, c.a, d.a)};
}

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void BlendPixel(uint8_t* p, const Rgbaf& s, BlendMode blend) {
  const Rgbaf d{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  Rgbaf o;
  switch (blend) {
    case BlendMode::Normal:
      o = {s.r * s.a + d.r * (1 - s.a), s.g * s.a + d.g * (1 - s.a), s.b * s.a + d.b * (1 - s.a),
           s.a + d.a * (1 - s.a)};
      break;
    case BlendMode::Additive:
      o = {s.r * s.a + d.r, s.g * s.a + d.g, s.b * s.a + d.b, d.a};
      break;
    case BlendMode::Multiply:
      o = {s.r * d.r + d.r * (1 - s.a), s.g * d.g + d.g * (1 - s.a), s.b * d.b + d.b * (1 - s.a),
           d.a};
      break;
  }
  p[0] = ToByte(o.r);
  p[1] = ToByte(o.g);
  p[2] = ToByte(o.b);
  p[3] = ToByte(o.a);
}

}  // namespace

void Fill(Image dst, const uint8_t rgba[4]) {
  const size_t n = size_t(dst.width) * size_t(dst.height);
  for (size_t i = 0; i < n; ++i) std::copy(rgba, rgba + 4, dst.pixels + i * 4);
}

void DrawTriangle(Image dst, PixelRect clip, const SoftVertex& va, const SoftVertex& vb,
                  const SoftVertex& vc, const ConstImage* texture, TextureFilter filter,
                  BlendMode blend) {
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

  // Edge i is opposite vertex i, so its value is vertex i's weight.
  const Fixed e0a = p[1], e0b = p[2], e1a = p[2], e1b = p[0], e2a = p[0], e2b = p[1];
  const int bias0 = TopLeftBias(e0a, e0b), bias1 = TopLeftBias(e1a, e1b),
            bias2 = TopLeftBias(e2a, e2b);
  const int64_t step0 = -(e0b.y - e0a.y) * kSub, step1 = -(e1b.y - e1a.y) * kSub,
                step2 = -(e2b.y - e2a.y) * kSub;
  const double invArea = 1.0 / double(area);
  const bool flat = !texture && v[0]->color == v[1]->color && v[1]->color == v[2]->color;

  for (int y = y0; y < y1; ++y) {
    const int64_t py = int64_t(y) * kSub + kSub / 2;
    const int64_t px = int64_t(x0) * kSub + kSub / 2;
    int64_t w0 = Edge(e0a, e0b, px, py), w1 = Edge(e1a, e1b, px, py), w2 = Edge(e2a, e2b, px, py);
    uint8_t* row = dst.pixels + size_t(y) * size_t(dst.width) * 4;
    for (int x = x0; x < x1; ++x, w0 += step0, w1 += step1, w2 += step2) {
      if (w0 + bias0 <= 0 || w1 + bias1 <= 0 || w2 + bias2 <= 0) continue;
      Rgbaf s;
      if (flat) {
        s = {v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a};
      } else {
        const double l0 = double(w0) * invArea, l1 = double(w1) * invArea, l2 = 1.0 - l0 - l1;
        auto lerp3 = [&](float a, float b, float c) { return float(a * l0 + b * l1 + c * l2); };
        s = {lerp3(v[0]->color.r, v[1]->color.r, v[2]->color.r),
             lerp3(v[0]->color.g, v[1]->color.g, v[2]->color.g),
             lerp3(v[0]->color.b, v[1]->color.b, v[2]->color.b),
             lerp3(v[0]->color.a, v[1]->color.a, v[2]->color.a)};
        if (texture) {
          const double u = v[0]->u * l0 + v[1]->u * l1 + v[2]->u * l2;
          const double tv = v[0]->v * l0 + v[1]->v * l1 + v[2]->v * l2;
          const Rgbaf t = Sample(*texture, u, tv, filter);
          s = {s.r * t.r, s.g * t.g, s.b * t.b, s.a * t.a};
        }
      }
      s = {std::clamp(s.r, 0.0f, 1.0f), std::clamp(s.g, 0.0f, 1.0f), std::clamp(s.b, 0.0f, 1.0f),
           std::clamp(s.a, 0.0f, 1.0f)};
      BlendPixel(row + size_t(x) * 4, s, blend);
    }
  }
}

}  // namespace engine::soft
