#pragma once
// The vignette pass ("Hidden/TBVignetteShader"), drawn over the current
// target from the material's parameters:
//   _Vignette_Color    colour the edges go to (its alpha scales the effect)
//   _Vignette_Center   (x, y) centre in 0..1 image coordinates, bottom left origin
//   _Vignette_Settings (intensity, smoothness)
//
// For a pixel p, with c the centre in pixels and s the shorter image side,
//   d = (p - c) * 2 * |intensity| / s
//   clear = pow(saturate(1 - dot(d, d)), smoothness)
//   out = lerp(colour, image, clear)
// so intensity 1 leaves a clear disc touching the shorter edges, larger
// values shrink it, 0 switches the effect off; a smoothness near 0 gives a
// hard edge, 1 a falloff over the whole disc.

#include <cstdint>

namespace engine {
class Material;
class RenderDevice;
}  // namespace engine

namespace Tamber {

class TBVignetteShader {
 public:
  static void Draw(engine::RenderDevice& device, const engine::Material& material);

  // The clear factor for d = |distance| in the units above (1 at the centre).
  static float ClearFactor(float d, float smoothness);
};

}  // namespace Tamber
