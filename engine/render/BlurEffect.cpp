/*
 * Keeps no blur values of its own: level and centre are read from and written to the material, so
 * effects sharing one change together.
 */
#include "engine/render/BlurEffect.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

void BlurEffect::Awake() { material(); }

const std::shared_ptr<Material>& BlurEffect::material() {
  if (!m_material) m_material = Material::Find(ZoomBlur::kShader);
  return m_material;
}

// Reads the field directly, so asking for the level never fetches a material; without one the blur
// counts as off.
float BlurEffect::level() const { return m_material ? m_material->GetFloat(ZoomBlur::kLevel, 0) : 0; }

void BlurEffect::SetLevel(float level) {
  if (const auto& m = material()) m->SetFloat(ZoomBlur::kLevel, level);
}

Vec2 BlurEffect::center() const {
  if (!m_material) return {0.5f, 0.5f};
  // The centre travels in the red and green channels of a colour property.
  const Color c = m_material->GetColor(ZoomBlur::kCenter, {0.5f, 0.5f, 0, 0});
  return {c.r, c.g};
}

void BlurEffect::SetCenter(Vec2 center) {
  if (const auto& m = material()) m->SetColor(ZoomBlur::kCenter, {center.x, center.y, 0, 0});
}

bool BlurEffect::ReadsImage() const { return level() > 0; }

void BlurEffect::Apply(RenderContext& ctx) {
  if (!ctx.cameraImage() || !m_material) return;
  m_blur.Draw(ctx.device(), ctx.cameraImage(), *m_material);
}

}  // namespace engine
