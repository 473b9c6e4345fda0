#pragma once
// Camera effect drawing the zoom blur (ZoomBlur) of its material, by default
// the engine's shared "Unlit/ZedBlur" material, so that code holding that
// material (a blur controller) drives every camera that carries the effect.
// Level 0 costs nothing: the camera then draws straight to the screen.

#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/ZoomBlur.h"

namespace engine {

class Material;

class BlurEffect : public CameraEffect {
 public:
  std::shared_ptr<Material> m_material;  // null: the shared "Unlit/ZedBlur"

  // The material's "_Level" and "_Center" (0..1 image coordinates).
  float level() const;
  void SetLevel(float level);
  Vec2 center() const;
  void SetCenter(Vec2 center);
  const std::shared_ptr<Material>& material();

  bool ReadsImage() const override;
  void Apply(RenderContext& ctx) override;

 protected:
  void Awake() override;

 private:
  ZoomBlur m_blur;
};

}  // namespace engine
