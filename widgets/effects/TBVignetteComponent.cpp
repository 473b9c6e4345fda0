/*
 * Start looks up the camera on the same object and creates the material; until then Apply draws
 * nothing. Apply takes the size of the current target, lets UpdateUniforms refresh the material
 * for it, and hands that material to the shader pass, so changed fields show on the next draw.
 */
#include "widgets/effects/TBVignetteComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "widgets/effects/TBVignetteShader.h"

namespace Tamber {

// Writing m_Intensity directly, as the registered field does, bypasses this clamp.
void TBVignetteComponent::SetIntensity(float value) { m_Intensity = std::clamp(value, -0.01f, 1.5f); }

void TBVignetteComponent::Start() {
  m_Camera = gameObject()->GetComponent<engine::Camera>();
  m_Material = std::make_shared<engine::Material>(kShader);
  m_Material->SetName(kShader);
}

void TBVignetteComponent::UpdateUniforms(int imageWidth, int imageHeight) {
  engine::Camera* cam = m_Camera.Get();
  if (!cam || !m_Material || imageWidth <= 0 || imageHeight <= 0) return;
  const engine::Vec3 screen = cam->WorldToScreenPoint({m_CenterPos.x, m_CenterPos.y, 0});
  // Pixels become a 0..1 position: x 480 in an image 1920 wide gives 0.25. The size check above
  // keeps the divisor from being zero.
  m_uvPos = {screen.x / static_cast<float>(imageWidth), screen.y / static_cast<float>(imageHeight)};
  // Four-value parameters are kept as colours (x, y, z, w in r, g, b, a).
  m_Material->SetColor(Uniforms::_Vignette_Color, m_Color);
  m_Material->SetColor(Uniforms::_Vignette_Center, {m_uvPos.x, m_uvPos.y, 0, 0});
  m_Material->SetColor(Uniforms::_Vignette_Settings, {m_Intensity, m_Smooth, 0, 0});
}

void TBVignetteComponent::Apply(engine::RenderContext& ctx) {
  if (!m_Camera || !m_Material) return;
  engine::RenderDevice& device = ctx.device();
  UpdateUniforms(device.targetWidth(), device.targetHeight());
  TBVignetteShader::Draw(device, *m_Material);
}

}  // namespace Tamber
