#pragma once
// Camera effect that darkens the image towards the edges, leaving a clear
// area around a world point. Each frame it projects the point into the
// image, writes the parameters into its material and draws the vignette
// pass (TBVignetteShader) over what the camera drew.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/render/CameraEffect.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Tamber {

class TBVignetteComponent : public engine::CameraEffect {
 public:
  // Material parameter names.
  struct Uniforms {
    static constexpr const char* _Vignette_Color = "_Vignette_Color";
    static constexpr const char* _Vignette_Center = "_Vignette_Center";      // (x, y, 0, 0)
    static constexpr const char* _Vignette_Settings = "_Vignette_Settings";  // (intensity, smooth, 0, 0)
  };
  static constexpr const char* kShader = "Hidden/TBVignetteShader";

  engine::Ref<engine::Camera> m_Camera;
  std::shared_ptr<engine::Material> m_Material;
  engine::Color m_Color{0, 0, 0, 1};
  engine::Vec2 m_CenterPos{0, 0};
  float m_Intensity = 1;
  float m_Smooth = 0.01f;
  engine::Vec2 m_uvPos{0, 0};

  float Intensity() const { return m_Intensity; }
  // Clamped to -0.01 .. 1.5.
  void SetIntensity(float value);
  engine::Vec2 CenterPos() const { return m_CenterPos; }
  void SetCenterPos(engine::Vec2 world) { m_CenterPos = world; }

  // Projects the centre with the camera into an image of that size and
  // writes the three parameters into the material.
  void UpdateUniforms(int imageWidth, int imageHeight);
  void Apply(engine::RenderContext& ctx) override;

 protected:
  void Start() override;
};

}  // namespace Tamber
