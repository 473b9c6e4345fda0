#pragma once
// Writes live object trees back in the scene and prefab file format that
// ObjectBuilder reads, through the same field tables. Prefab instances are
// written out as the objects they made; keys and fields at their default
// value are left out. Load, save and load again gives the same objects.

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class GameObject;

class SceneWriter {
 public:
  // {"objects": [...]} for the given roots, in order.
  static nlohmann::json Save(const std::vector<const GameObject*>& roots);
  static nlohmann::json SaveObject(const GameObject& object);
};

}  // namespace engine
