/*
 * Ties each asset type to its own ReadResource, the function that turns a resource path into an
 * object; materials are registered separately in RegisterEngineTypes, which calls this first.
 */
#include "engine/ResourceLoaders.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/PrefabAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "engine/resources/TextAsset.h"

namespace engine {

void RegisterResourceLoaders() {
  Resources::RegisterLoader<TextAsset>(&TextAsset::ReadResource);
  Resources::RegisterLoader<Sprite>(&Sprite::ReadResource);
  Resources::RegisterLoader<SpriteAtlas>(&SpriteAtlas::ReadResource);
  Resources::RegisterLoader<PrefabAsset>(&PrefabAsset::ReadResource);
  Resources::RegisterLoader<SceneAsset>(&SceneAsset::ReadResource);
}

}  // namespace engine
