/*
 * Keeps loaded atlases in a map by their own names and finds sprites in one of them or across them
 * all. GetSprite loads nothing, so LoadAtlas has to come first.
 */
#include "lockwise/bag/atlas/LWAtlasManager.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

namespace lockwise {

void LWAtlasManager::LoadAtlas(std::string_view path) {
  // An atlas with a name already in the map replaces the earlier one.
  if (std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::Load<engine::SpriteAtlas>(path))
    m_Atlas[atlas->name()] = std::move(atlas);
}

void LWAtlasManager::RemoveAtlas(std::string_view path) {
  // The map knows names, not paths, so the atlas is fetched through the resource store to learn
  // which entry to erase.
  if (std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::Load<engine::SpriteAtlas>(path)) {
    const auto it = m_Atlas.find(atlas->name());
    if (it != m_Atlas.end()) m_Atlas.erase(it);
  }
}

std::shared_ptr<engine::Sprite> LWAtlasManager::GetSprite(std::string_view spriteName) const {
  for (const auto& [name, atlas] : m_Atlas)
    if (std::shared_ptr<engine::Sprite> sprite = atlas->GetSprite(spriteName)) return sprite;
  return nullptr;
}

std::shared_ptr<engine::Sprite> LWAtlasManager::GetSprite(std::string_view spriteName,
                                                          std::string_view atlasName) const {
  const auto it = m_Atlas.find(atlasName);
  return it == m_Atlas.end() ? nullptr : it->second->GetSprite(spriteName);
}

}  // namespace lockwise
