#pragma once
// The loaded sprite atlases by their own names ("ItemAtlas" for
// "SpriteAtlas/ItemAtlas"), and sprite lookup across them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/utils/TBSingleton.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace lockwise {

class LWAtlasManager : public Tamber::TBSingleton<LWAtlasManager> {
 public:
  // Adds the atlas at the resource path under its name; a missing or broken
  // atlas is logged by the resource store and adds nothing.
  void LoadAtlas(std::string_view path);
  void RemoveAtlas(std::string_view path);

  // The first sprite of that name among the loaded atlases, in name order of
  // the atlases; null when none has it.
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName) const;
  // Null when that atlas is not loaded or lacks the sprite.
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName, std::string_view atlasName) const;

 private:
  friend class Tamber::TBSingleton<LWAtlasManager>;
  LWAtlasManager() = default;

  std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> m_Atlas;
};

}  // namespace lockwise
