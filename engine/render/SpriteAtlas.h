#pragma once
// A named set of sprites listed in "<path>.atlas.json":
//   { "sprites": [ "Sprites/Items/key", { "name": "gear", "path": "Sprites/Items/gear2" } ] }
// A plain entry is found under the sprite's own name; an object entry under its
// "name". Each sprite is loaded (and cached) as a Sprite asset of its own.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite;

class SpriteAtlas : public Asset {
 public:
  static constexpr std::string_view kExtension = ".atlas.json";

  // The loader registered for SpriteAtlas. Fails, naming the atlas and the
  // entry, when an entry is malformed, its sprite does not load, or two entries
  // share a name.
  static Result<std::shared_ptr<SpriteAtlas>> ReadResource(std::string_view path);

  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  size_t spriteCount() const { return m_sprites.size(); }
  // In the order of the file.
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return m_sprites; }

  void Add(std::string name, std::shared_ptr<Sprite> sprite);

 private:
  std::vector<std::shared_ptr<Sprite>> m_sprites;
  std::map<std::string, size_t, std::less<>> m_byName;
};

}  // namespace engine
