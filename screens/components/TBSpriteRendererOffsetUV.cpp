/*
 * Gives the renderer a material of its own on waking, then moves that material's texture offset by
 * speed times frame time.
 */
#include "screens/components/TBSpriteRendererOffsetUV.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace lockwise {

void TBSpriteRendererOffsetUV::Awake() {
  engine::Renderer* r = gameObject()->GetComponent<engine::Renderer>();
  if (!r) return;
  // A renderer without a material gets a new one, the one registered for its shader is cloned, and
  // any other is kept.
  const std::shared_ptr<engine::Material>& m = r->material();
  if (!m)
    r->SetMaterial(std::make_shared<engine::Material>());
  else if (m == engine::Material::Find(m->shader()))
    r->SetMaterial(m->Clone());
  m_Material = r->material();
}

void TBSpriteRendererOffsetUV::Advance(float dt) {
  m_UVOffset.x += m_SpeedX * dt;
  m_UVOffset.y += m_SpeedY * dt;
  // At speed 0.5, an offset of 0.98 after 0.1 s becomes 1.03, then 0.03.
  if (m_UVOffset.x > 1) m_UVOffset.x -= 1;
  if (m_UVOffset.y > 1) m_UVOffset.y -= 1;
  if (m_Material) m_Material->SetMainTextureOffset(m_UVOffset);
}

void TBSpriteRendererOffsetUV::Update() { Advance(engine::Time::deltaTime()); }

}  // namespace lockwise
