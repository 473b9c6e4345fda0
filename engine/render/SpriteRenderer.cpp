#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Render(RenderContext& ctx) {
  if (!m_sprite || m_color.a <= 0) return;
  const bool grey = m_material && m_material->IsKeywordEnabled("GRAY_ON");
  ctx.DrawSprite(*m_sprite, transform()->localToWorld(), m_color, m_flipX, m_flipY, grey);
}

Rect SpriteRenderer::bounds() const {
  if (!m_sprite) return {};
  const Rect px = m_sprite->rect();
  const float ppu = m_sprite->pixelsPerUnit();
  const float w = px.width / ppu, h = px.height / ppu;
  const Vec2 pivot = m_sprite->pivot();
  const Affine2D m = transform()->localToWorld();
  const Vec2 c[4] = {m.Apply({-pivot.x * w, -pivot.y * h}), m.Apply({(1 - pivot.x) * w, -pivot.y * h}),
                     m.Apply({(1 - pivot.x) * w, (1 - pivot.y) * h}),
                     m.Apply({-pivot.x * w, (1 - pivot.y) * h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
