/*
 * Draws a sprite with the tint, flips and material options of its component, and computes the
 * world rectangle it covers.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& ctx) {
  if (!m_sprite || m_color.a <= 0) return;
  const bool grey = m_material && m_material->IsKeywordEnabled("GRAY_ON");
  const Vec2 offset = m_material ? m_material->mainTextureOffset() : Vec2{0, 0};
  ctx.DrawSprite(*m_sprite, transform()->localToWorld(), m_color, m_flipX, m_flipY, grey, BlendMode::Normal,
                 offset);
}

Rect SpriteRenderer::bounds() const {
  if (!m_sprite) return {};
  const Rect px = m_sprite->rect();
  const float ppu = m_sprite->pixelsPerUnit();
  const float w = px.width / ppu, h = px.height / ppu;
  const Vec2 pivot = m_sprite->pivot();
  // The pivot is the local origin: 200 x 100 pixels at 100 per unit with a centred pivot give {-1,
  // -0.5, 2, 1} before the transform.
  return transform()->localToWorld().ApplyBounds({-pivot.x * w, -pivot.y * h, w, h});
}

}  // namespace engine
