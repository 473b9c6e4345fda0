/*
 * Switches the active scene, either at once or through a single pending request that
 * ApplyPendingLoad picks up later.
 */
#include "engine/content/SceneManager.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"

namespace engine {

// A later request overwrites an earlier one: asking for "A" and then "B" before the load is
// applied loads only B.
void SceneManager::LoadScene(std::string_view name) { s_pending = std::string(name); }

Status SceneManager::ApplyPendingLoad() {
  if (!s_pending) return Status::Ok();
  std::string name = std::move(*s_pending);
  // Cleared before loading, so a LoadScene call made by a new object's hook is kept for the next
  // time, and a failed load is not repeated.
  s_pending.reset();
  return LoadSceneNow(name);
}

Status SceneManager::LoadSceneNow(std::string_view name) {
  const std::string path = "Scenes/" + std::string(name);
  Result<std::shared_ptr<SceneAsset>> asset = Resources::TryLoad<SceneAsset>(path);
  if (!asset.ok()) return asset.status();
  Result<std::vector<std::unique_ptr<GameObject>>> roots =
      ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
  if (!roots.ok()) return roots.status();

  World& world = World::Get();
  // Copied by value, since the scene that owns the name is about to be replaced.
  const std::string previous = world.activeScene()->name();
  Scene* scene = world.BeginSceneReplace(std::string(name));
  for (auto& root : *roots) world.AddRoot(std::move(root), scene);
  world.FinishSceneReplace(previous);
  return Status::Ok();
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

}  // namespace engine
