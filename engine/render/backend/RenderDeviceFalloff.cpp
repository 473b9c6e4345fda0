// RenderDevice::DrawFalloff: the vignette, exact and row by row on the CPU,
// through a mask texture on a window.

#include <algorithm>
#include <cmath>

#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/SoftFalloff.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// Coordinates in 1/256 pixel stay below 2^28, so squares fit in 64 bits.
constexpr double kMaxFixed = double(int64_t(1) << 28);

int64_t Fixed(double pixels) { return std::llround(std::clamp(pixels * 256, -kMaxFixed, kMaxFixed)); }

uint8_t ToByte(float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// The mask's side: a power of two at least the disc's diameter, up to 1024.
int MaskSize(float radius) {
  int n = 32;
  while (n < 1024 && static_cast<float>(n) < 2 * radius) n *= 2;
  return n;
}

}  // namespace

bool RenderDevice::DrawFalloff(Vec2 centre, float radius, float smoothness, Color color) {
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius) || !(radius > 0) ||
      !std::isfinite(smoothness)) {
    lastError_ = "DrawFalloff: centre, radius or smoothness out of range";
    return false;
  }
  if (recording_) {
    DrawCommand& c = recording_->emplace_back(DrawCommand{DrawCommand::Kind::Falloff});
    c.color = color;
    c.centre = centre;
    c.radius = radius;
    c.smoothness = smoothness;
  }
  const int64_t smooth16 = std::llround(std::clamp(double(smoothness), 0.0, 1024.0) * 65536);
  if (smooth16 != falloffSmoothness_) {
    falloffTable_.resize(soft::kFalloffSteps + 1);
    soft::MakeFalloffTable(smooth16, falloffTable_.data());
    falloffSmoothness_ = smooth16;
  }
  const int w = targetWidth(), h = targetHeight();

  if (headless()) {
    ++rasterisedCalls_;
    soft::Falloff f;
    f.cx = Fixed(centre.x);
    f.cy = Fixed(double(h) - double(centre.y));
    f.radius = std::max<int64_t>(1, Fixed(radius));
    f.alpha = falloffTable_.data();
    f.rgba[0] = ToByte(color.r);
    f.rgba[1] = ToByte(color.g);
    f.rgba[2] = ToByte(color.b);
    f.rgba[3] = ToByte(color.a);
    const soft::PixelRect clip =
        softClip_ ? soft::PixelRect{softClip_->x0, softClip_->y0, softClip_->x1, softClip_->y1}
                  : soft::PixelRect{0, 0, w, h};
    soft::DrawFalloff({targetPixels(), w, h}, clip, f);
    return true;
  }

  // A window: the disc as a white mask, its alpha from the same table at
  // each texel's centre, stretched over the disc's square; the colour
  // around it. The triangles are this call's, not recorded on their own.
  std::vector<DrawCommand>* recording = recording_;
  recording_ = nullptr;
  const int size = MaskSize(radius);
  if (!falloffMask_ || falloffMask_->width() != size || falloffMaskSmoothness_ != smooth16) {
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4, 255);
    const int64_t r2 = int64_t(size) * size;  // texel centres in half texels
    const soft::FalloffIndex index(r2);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int64_t dx = 2 * x + 1 - size, dy = 2 * y + 1 - size, d2 = dx * dx + dy * dy;
        rgba[(size_t(y) * size + x) * 4 + 3] = d2 < r2 ? falloffTable_[size_t(index(d2))] : 255;
      }
    falloffMask_ = Texture::FromPixels(size, size, rgba);
    falloffMaskSmoothness_ = smooth16;
  }
  const float x0 = centre.x - radius, x1 = centre.x + radius, y0 = centre.y - radius, y1 = centre.y + radius;
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  bool ok = true;
  if (falloffMask_) {
    const Vertex v[4] = {{{x0, y0}, color, {0, 0}},
                         {{x1, y0}, color, {1, 0}},
                         {{x1, y1}, color, {1, 1}},
                         {{x0, y1}, color, {0, 1}}};
    ok = DrawTriangles(falloffMask_.get(), v, kIndices);
  }
  auto fill = [&](float ax, float ay, float bx, float by) {
    if (bx <= ax || by <= ay) return;
    const Vertex v[4] = {{{ax, ay}, color, {0, 0}},
                         {{bx, ay}, color, {1, 0}},
                         {{bx, by}, color, {1, 1}},
                         {{ax, by}, color, {0, 1}}};
    ok = DrawTriangles(nullptr, v, kIndices) && ok;
  };
  const float fw = float(w), fh = float(h);
  fill(0, 0, fw, std::min(y0, fh));
  fill(0, std::max(y1, 0.0f), fw, fh);
  fill(0, std::max(y0, 0.0f), std::min(x0, fw), std::min(y1, fh));
  fill(std::max(x1, 0.0f), std::max(y0, 0.0f), fw, std::min(y1, fh));
  recording_ = recording;
  return ok;
}

}  // namespace engine
