/*
 * Draws the vignette as blended quads instead of running a formula per pixel on the GPU. Draw
 * reads the material, turns the intensity into a disc radius in pixels, and covers the disc's
 * square with a mask texture and the rest of the target with plain rectangles. The mask holds
 * ClearFactor evaluated per texel on the CPU, so it is kept between draws.
 */
#include "widgets/effects/TBVignetteShader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "engine/render/backend/Texture.h"
#include "widgets/effects/TBVignetteComponent.h"

namespace Tamber {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vertex;

// The disc |d| <= 1 as a white mask whose alpha is 1 - clear, made once per
// smoothness and size; the renderer stretches it over the disc's square.
struct MaskCache {
  float smoothness = -1;
  int size = 0;
  std::shared_ptr<engine::Texture> texture;
};

const engine::Texture* Mask(float smoothness, int size) {
  // There is one entry, and it owns the texture: the returned pointer holds until a call with
  // another smoothness or size replaces it.
  static MaskCache cache;
  if (cache.texture && cache.smoothness == smoothness && cache.size == size) return cache.texture.get();
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples at texel centres mapped to -1..1: with size 32, x 0 gives -0.96875 and x 31 gives
      // 0.96875.
      const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
      const float clear = TBVignetteShader::ClearFactor(std::sqrt(dx * dx + dy * dy), smoothness);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // Corner texels lie outside the disc, get clear 0 and so alpha 255, which matches the solid
      // rectangles around the square.
      p[3] = static_cast<uint8_t>(std::lround((1 - clear) * 255));
    }
  cache.texture = engine::Texture::FromPixels(size, size, rgba);
  cache.smoothness = smoothness;
  cache.size = size;
  return cache.texture.get();
}

// Rounds the diameter up to a power of two from 32 to 1024, so small changes of radius reuse the
// cached mask. Radius 200 needs 400 and gives 512; radius 540 stops at 1024 and is stretched.
int MaskSize(float radius) {
  int n = 32;
  while (n < 1024 && static_cast<float>(n) < 2 * radius) n *= 2;
  return n;
}

void FillRect(engine::RenderDevice& device, float x0, float y0, float x1, float y1, Color c) {
  // Draw passes clamped edges that may cross when the disc lies partly or wholly off the target;
  // such rectangles are skipped.
  if (x1 <= x0 || y1 <= y0) return;
  const Vertex v[4] = {
      {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  device.DrawTriangles(nullptr, v, kIndices);
}

}  // namespace

float TBVignetteShader::ClearFactor(float d, float smoothness) {
  const float inside = 1 - d * d;
  // Needed before the power: pow(0, 0) is 1, and a negative base would give NaN for a fractional
  // smoothness. Inside, d 0.5 with smoothness 1 gives 0.75.
  if (inside <= 0) return 0;  // also for smoothness 0: a hard edge
  return std::pow(std::min(inside, 1.0f), smoothness);
}

void TBVignetteShader::Draw(engine::RenderDevice& device, const engine::Material& material) {
  using U = TBVignetteComponent::Uniforms;
  const Color color = material.GetColor(U::_Vignette_Color, Color::Black());
  const Color center = material.GetColor(U::_Vignette_Center, {0.5f, 0.5f, 0, 0});
  // A material without settings falls back to intensity 0, which draws nothing.
  const Color settings = material.GetColor(U::_Vignette_Settings, {0, 0, 0, 0});
  const float intensity = std::fabs(settings.r);
  const float smoothness = std::max(settings.g, 0.0f);
  const float w = static_cast<float>(device.targetWidth()), h = static_cast<float>(device.targetHeight());
  if (intensity < 1e-4f || color.a <= 0 || w <= 0 || h <= 0) return;

  // The distance at which d reaches 1: on a 1920x1080 target, intensity 1 gives 540 pixels and 1.5
  // gives 360.
  const float radius = std::min(w, h) / (2 * intensity);
  const Vec2 c{center.r * w, center.g * h};
  const float x0 = c.x - radius, x1 = c.x + radius, y0 = c.y - radius, y1 = c.y + radius;

  if (const engine::Texture* mask = Mask(smoothness, MaskSize(radius))) {
    const Vertex v[4] = {{{x0, y0}, color, {0, 0}},
                         {{x1, y0}, color, {1, 0}},
                         {{x1, y1}, color, {1, 1}},
                         {{x0, y1}, color, {0, 1}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(mask, v, kIndices);
  }
  // Outside the disc's square everything is the vignette colour.
  FillRect(device, 0, 0, w, std::min(y0, h), color);
  FillRect(device, 0, std::max(y1, 0.0f), w, h, color);
  // The lower and upper strips span the full width, so the side strips stay between y0 and y1.
  // Without overlap, a translucent colour is not blended twice.
  FillRect(device, 0, std::max(y0, 0.0f), std::min(x0, w), std::min(y1, h), color);
  FillRect(device, std::max(x1, 0.0f), std::max(y0, 0.0f), w, std::min(y1, h), color);
}

}  // namespace Tamber
