#pragma once
// Draws a sprite at its object's transform.

#include <memory>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> m_sprite;
  Color m_color = Color::White();
  bool m_flipX = false;
  bool m_flipY = false;

  const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
  void SetSprite(std::shared_ptr<Sprite> s) { m_sprite = std::move(s); }
  Color color() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  bool flipX() const { return m_flipX; }
  void SetFlipX(bool f) { m_flipX = f; }
  bool flipY() const { return m_flipY; }
  void SetFlipY(bool f) { m_flipY = f; }

  // World-space bounds of the drawn sprite (empty without a sprite).
  Rect bounds() const;

  void Render(RenderContext& ctx) override;
};

}  // namespace engine
