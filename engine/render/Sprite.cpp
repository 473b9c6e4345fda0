/*
 * Builds sprites from a texture region, either directly through Create or from an image and its
 * optional settings through ReadResource. ReadResource reads the settings before decoding, because
 * their scale decides the texture size, then converts rect, border and pixels per unit to scaled
 * pixels and finishes through Create. Both routes therefore share the same checks, and the
 * rectangle getters can divide by the texture size and pixels per unit.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/SpriteSettings.h"
#include "engine/render/backend/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::string LastComponent(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Pixels(float w, float h) {
  return std::to_string(static_cast<int>(std::lround(w))) + " x " +
         std::to_string(static_cast<int>(std::lround(h))) + " pixels";
}

bool Inside(Rect r, float width, float height) {
  // Written as conditions that must hold, so a NaN in any field also fails.
  return r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.xMax() <= width && r.yMax() <= height;
}

bool BorderFits(SpriteBorder b, Rect r) {
  return b.left >= 0 && b.bottom >= 0 && b.right >= 0 && b.top >= 0 && b.left + b.right <= r.width &&
         b.bottom + b.top <= r.height;
}

Result<SpriteSettings> ReadSettings(std::string_view path, const std::string& fileName) {
  const std::string_view extensions[] = {Sprite::kSettingsExtension};
  // A missing settings file is not an error and gives the defaults; one that exists but cannot be
  // read or parsed fails the load.
  if (!Resources::Exists(path, extensions)) return SpriteSettings{};
  Result<std::string> text = Resources::ReadText(path, extensions);
  if (!text) return text.status();
  return ParseSpriteSettings(*text, fileName);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : m_texture(std::move(texture)),
      m_rect(rect),
      m_pivot(pivot),
      m_pixelsPerUnit(pixelsPerUnit),
      m_border(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  if (!texture || !Inside(rect, float(texture->width()), float(texture->height()))) return nullptr;
  // The negated comparison also rejects NaN, which `pixelsPerUnit <= 0` would let through.
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return nullptr;
  if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y) || !BorderFits(border, rect)) {
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, border));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  // The size is read before the texture is moved away in the next statement.
  const Rect whole{0, 0, float(texture->width()), float(texture->height())};
  return Create(std::move(texture), whole);
}

Result<std::shared_ptr<Sprite>> Sprite::ReadResource(std::string_view path) {
  std::string ext;
  Result<std::vector<uint8_t>> bytes = Resources::ReadBytes(path, kImageExtensions, &ext);
  if (!bytes) return bytes.status();
  const std::string imageFile = std::string(path) + ext;
  const std::string settingsFile = std::string(path) + std::string(kSettingsExtension);

  Result<SpriteSettings> settings = ReadSettings(path, settingsFile);
  if (!settings) return settings.status();
  const SpriteSettings& s = *settings;

  std::string error;
  std::shared_ptr<Texture> texture =
      Texture::Decode(*bytes, std::string_view(ext).substr(1), s.scale, &error);
  if (!texture) return Status::Error(imageFile + ": " + error);
  const float width = float(texture->width()), height = float(texture->height());

  Rect rect{0, 0, width, height};
  if (s.rect) {
    // The settings give the rect in unscaled image pixels: x 10 at scale 2 is texture pixel 20.
    rect = {s.rect->x * s.scale, s.rect->y * s.scale, s.rect->width * s.scale, s.rect->height * s.scale};
    // A scaled image is rounded to whole pixels; allow the rect to overhang by that.
    if (!Inside(rect, width + 1, height + 1) || rect.x >= width || rect.y >= height) {
      return Status::Error(settingsFile + ": \"rect\" lies outside the image (" +
                           Pixels(width / s.scale, height / s.scale) + ")");
    }
    // A rect ending at 49.5 in a texture 49 wide passes the relaxed test and is cut to 49 here.
    // The x and y tests above keep the remaining size positive.
    rect.width = std::min(rect.width, width - rect.x);
    rect.height = std::min(rect.height, height - rect.y);
  }
  const SpriteBorder border{s.border.left * s.scale, s.border.bottom * s.scale, s.border.right * s.scale,
                            s.border.top * s.scale};
  // Checked against the trimmed rect, which is the one Create checks again.
  if (!BorderFits(border, rect)) {
    return Status::Error(settingsFile + ": \"border\" is larger than the sprite's rect");
  }

  // Scaling pixels per unit along with the rect keeps the world size: 100 pixels at 100 per unit
  // is 1 unit, and at scale 2 it is 200 at 200.
  auto sprite = Create(std::move(texture), rect, s.pivot, s.pixelsPerUnit * s.scale, border);
  if (!sprite) return Status::Error(imageFile + ": invalid sprite settings");
  sprite->SetName(s.name.empty() ? LastComponent(path) : s.name);
  return sprite;
}

Rect Sprite::localBounds() const {
  const Vec2 size = bounds();
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Rect Sprite::textureRect() const {
  const float w = float(m_texture->width()), h = float(m_texture->height());
  return {m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

Rect Sprite::sourceRect() const {
  // Measures from the top instead: in a texture 100 high, a rect at y 10 with height 30 starts at
  // 100 - 40 = 60.
  return {m_rect.x, float(m_texture->height()) - m_rect.yMax(), m_rect.width, m_rect.height};
}

}  // namespace engine
