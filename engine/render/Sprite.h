#pragma once
// A rectangle of a texture with a pivot and a pixels-per-unit ratio: what
// sprite renderers and UI images draw. Loaded from "<path>.svg" (preferred) or
// "<path>.png" with optional settings in "<path>.sprite.json", or made in code.
//
// Pixel rectangles have their origin at the texture's bottom-left corner.

#include <memory>
#include <string_view>

#include "engine/core/Status.h"
#include "engine/math/Vec.h"
#include "engine/resources/Asset.h"

namespace engine {

class Texture;

// Widths of the fixed edges for 9-slicing, in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite : public Asset {
 public:
  static constexpr std::string_view kImageExtensions[] = {".svg", ".png"};
  static constexpr std::string_view kSettingsExtension = ".sprite.json";

  // Null when `texture` is null, `rect` is empty or outside the texture, or
  // pixelsPerUnit is not positive.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                        SpriteBorder border = {});
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

  // The loader registered for Sprite.
  static Result<std::shared_ptr<Sprite>> ReadResource(std::string_view path);

  const std::shared_ptr<Texture>& texture() const { return m_texture; }
  // In texture pixels.
  Rect rect() const { return m_rect; }
  // Fraction of the rect: (0, 0) bottom-left, (1, 1) top-right.
  Vec2 pivot() const { return m_pivot; }
  float pixelsPerUnit() const { return m_pixelsPerUnit; }
  SpriteBorder border() const { return m_border; }

  // Size in world units.
  Vec2 bounds() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
  // The rectangle covered in world units around the pivot.
  Rect localBounds() const;
  // The rect as texture coordinates 0..1, bottom-left origin.
  Rect textureRect() const;
  // The rect in pixels with a top-left origin, as SDL addresses textures.
  Rect sourceRect() const;

 private:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, SpriteBorder border);

  std::shared_ptr<Texture> m_texture;
  Rect m_rect;
  Vec2 m_pivot;
  float m_pixelsPerUnit;
  SpriteBorder m_border;
};

}  // namespace engine
