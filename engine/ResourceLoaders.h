#pragma once
// Registers the engine's built-in asset loaders with Resources: TextAsset,
// Sprite, SpriteAtlas, PrefabAsset and SceneAsset. Start-up calls it once;
// calling it again replaces the same loaders.

namespace engine {

void RegisterResourceLoaders();

}  // namespace engine
