#pragma once
// The optional "<path>.sprite.json" beside a sprite image:
//   { "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "name": "key",
//     "rect": [x, y, w, h], "border": [l, b, r, t], "scale": 2 }
// rect and border are in the image's own pixels (bottom-left origin). "scale"
// rasterises the image that many times larger; rect, border and pixelsPerUnit
// are multiplied with it, so the sprite's world size stays the same.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Status.h"
#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteSettings {
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::string name;          // empty: the last path component
  std::optional<Rect> rect;  // empty: the whole image
  SpriteBorder border;
  float scale = 1;
};

// Refuses unknown keys, wrong types and out-of-range values with a message
// naming `fileName` and the key.
Result<SpriteSettings> ParseSpriteSettings(std::string_view text, std::string_view fileName);

}  // namespace engine
