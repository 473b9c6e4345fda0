/*
 * Turns the material's level and centre into a number of passes, then runs them back and forth
 * between the given image and a scratch texture, ending on the target that was current on entry.
 * When no pass is needed the image is copied unchanged. The scratch texture is kept between calls
 * and made again when the size or device generation differs.
 */
#include "engine/render/ZoomBlur.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// `source` drawn as it is over the whole target.
void Copy(RenderDevice& device, const Texture& source) {
  const float w = float(source.width()), h = float(source.height());
  const Color white = Color::White();
  const Vertex v[4] = {
      {{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  device.DrawTriangles(&source, v, kQuad);
}

}  // namespace

float ZoomBlur::Span(float level) {
  // Negated so that NaN also counts as no blur.
  if (!(level > 0)) return 0;
  return std::min(level * kSpanPerLevel, kMaxSpan);
}

int ZoomBlur::Passes(float pixels) {
  if (!(pixels >= 1)) return 0;
  const float samples = pixels / kSampleSpacing + 1;
  // A 40 pixel streak needs 40 / 4 + 1 = 11 samples; log2 of that is about 3.46, so 4 passes.
  return std::clamp(int(std::ceil(std::log2(samples))), 1, kMaxPasses);
}

int ZoomBlur::PassesFor(const Material& material, int width, int height) {
  const float span = Span(material.GetFloat(kLevel, 0));
  if (span <= 0 || width <= 0 || height <= 0) return 0;
  const Color center = material.GetColor(kCenter, {0.5f, 0.5f, 0, 0});
  const float cx = center.r * float(width), cy = center.g * float(height);
  // The farthest corner has the longest streak.
  const float dx = std::max(std::fabs(cx), std::fabs(float(width) - cx));
  const float dy = std::max(std::fabs(cy), std::fabs(float(height) - cy));
  return Passes(span * std::sqrt(dx * dx + dy * dy));
}

bool ZoomBlur::Draw(RenderDevice& device, const std::shared_ptr<Texture>& image, const Material& material) {
  if (!image) return false;
  const int w = image->width(), h = image->height();
  const int passes = PassesFor(material, w, h);
  // Kept because the passes change the device's target; the last one sets it back.
  const std::shared_ptr<Texture> out = device.target();
  const Color center = material.GetColor(kCenter, {0.5f, 0.5f, 0, 0});
  const Vec2 c{center.r * float(w), center.g * float(h)};
  if (passes == 0) {
    Copy(device, *image);
    return true;
  }
  if (passes > 1 &&
      (!m_work || m_workDevice != device.generation() || m_work->width() != w || m_work->height() != h)) {
    m_work = device.CreateTargetTexture(w, h);
    m_workDevice = device.generation();
    if (!m_work) return false;
  }
  // Samples r^0 .. r^(n-1) with r^(n-1) = 1 - span; pass i scales by r^(2^i).
  const int samples = 1 << passes;
  // Level 20 spans 0.3; with 2 passes r is 0.7^(1/3), about 0.888, and the scales 0.888 and 0.788
  // multiply to 0.7.
  const float r = std::pow(1 - Span(material.GetFloat(kLevel, 0)), 1.0f / float(samples - 1));
  float m = r;
  const Texture* source = image.get();
  for (int i = 0; i < passes; ++i, m *= m) {
    const bool last = i == passes - 1;
    // A pass must not read the texture it draws into, so the two swap: 3 passes go image to
    // m_work, m_work to image, image to out.
    const std::shared_ptr<Texture>& into = last ? out : (source == image.get() ? m_work : image);
    device.SetTarget(into);
    device.DrawZoomPass(*source, c, m);
    source = into.get();
  }
  return true;
}

}  // namespace engine
