#pragma once
// Prefab templates (built once per path from the prefab file, never active)
// and Instantiate, which deep-copies an object tree and remaps references
// that point inside the copied tree.

#include <memory>
#include <string_view>

#include "engine/core/Status.h"

namespace engine {

class GameObject;
class Transform;

class Prefabs {
 public:
  // The template tree of a prefab; loaded on first use. The error names the file.
  static Result<const GameObject*> Template(std::string_view path);
  static void ClearTemplates();
};

// Copies `source` and its subtree; the copy is placed under `parent` (or at
// the root of the active scene) and its hooks run.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// Instantiates a prefab by resource path; null (and a logged message) on failure.
GameObject* Instantiate(std::string_view prefabPath, Transform* parent = nullptr);
Result<GameObject*> TryInstantiate(std::string_view prefabPath, Transform* parent = nullptr);

// Copies a tree without placing it (no hooks run).
std::unique_ptr<GameObject> CloneDetached(const GameObject& source);

}  // namespace engine
