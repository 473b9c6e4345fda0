/*
 * Turns a material's vignette parameters into one radial falloff, measured in target pixels.
 */
#include "widgets/effects/TBVignetteShader.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/backend/RenderDevice.h"
#include "widgets/effects/TBVignetteComponent.h"

namespace Tamber {

using engine::Color;

float TBVignetteShader::ClearFactor(float d, float smoothness) {
  const float inside = 1 - d * d;
  // Returning before pow matters: a negative base with a fractional exponent gives NaN, and pow(0,
  // 0) is 1, which would leave the rim clear.
  if (inside <= 0) return 0;  // also for smoothness 0: a hard edge
  return std::pow(std::min(inside, 1.0f), smoothness);
}

void TBVignetteShader::Draw(engine::RenderDevice& device, const engine::Material& material) {
  using U = TBVignetteComponent::Uniforms;
  const Color color = material.GetColor(U::_Vignette_Color, Color::Black());
  const Color center = material.GetColor(U::_Vignette_Center, {0.5f, 0.5f, 0, 0});
  // The zero default means a material without settings draws nothing.
  const Color settings = material.GetColor(U::_Vignette_Settings, {0, 0, 0, 0});
  const float intensity = std::fabs(settings.r);
  const float smoothness = std::max(settings.g, 0.0f);
  const float w = static_cast<float>(device.targetWidth()), h = static_cast<float>(device.targetHeight());
  if (intensity < 1e-4f || color.a <= 0 || w <= 0 || h <= 0) return;

  // The distance at which d reaches 1: a 1920x1080 target at intensity 1.5 gives 1080 / 3 = 360
  // pixels. The intensity check above keeps the divisor from being zero.
  const float radius = std::min(w, h) / (2 * intensity);
  device.DrawFalloff({center.r * w, center.g * h}, radius, smoothness, color);
}

}  // namespace Tamber
