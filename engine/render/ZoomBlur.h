#pragma once
// The zoom blur pass ("Unlit/ZedBlur"): streaks the picture towards a centre
// point, which stays sharp. From the material:
//   _Level   L >= 0; 0 (or no material) leaves the picture as it is
//   _Center  (x, y) centre in 0..1 image coordinates, bottom left origin
//
// A pixel at p becomes the mean of the picture along the segment from p
// towards the centre c of length min(L * kSpanPerLevel, kMaxSpan) * |p - c|:
// 2^k samples at p, c + (p - c) * r, c + (p - c) * r^2, ... The sum is built
// in k passes that each average the picture with a copy of itself scaled
// about c (r, r^2, r^4, ...), so the cost grows with log2 of the samples.
// The passes are plain textured quads, drawn alike by every render device:
// the window and the headless rasteriser give the same look. k grows with
// the longest streak on screen (about one sample per kSampleSpacing pixels),
// up to kMaxPasses.

#include <cstdint>
#include <memory>

namespace engine {

class Material;
class RenderDevice;
class Texture;

class ZoomBlur {
 public:
  static constexpr const char* kShader = "Unlit/ZedBlur";
  static constexpr const char* kLevel = "_Level";
  static constexpr const char* kCenter = "_Center";  // a colour holding (x, y, 0, 0)
  static constexpr float kSpanPerLevel = 0.015f;
  static constexpr float kMaxSpan = 0.5f;
  static constexpr float kSampleSpacing = 4;  // pixels
  static constexpr int kMaxPasses = 4;

  // The share of the distance to the centre that a pixel's streak covers.
  static float Span(float level);
  // Passes for a streak of `pixels` (0 for none).
  static int Passes(float pixels);
  // Passes `material` asks for on a width x height picture.
  static int PassesFor(const Material& material, int width, int height);

  // Draws `image` blurred by `material` onto the device's current target
  // (of the image's size). `image` must be a render target of the device;
  // it is used as scratch and holds no picture afterwards. False (nothing
  // drawn) when the device cannot make its scratch target.
  bool Draw(RenderDevice& device, const std::shared_ptr<Texture>& image, const Material& material);

 private:
  std::shared_ptr<Texture> m_work;
  uint64_t m_workDevice = 0;
};

}  // namespace engine
