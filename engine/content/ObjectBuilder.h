#pragma once
// Builds detached object trees from the scene and prefab file format:
//
//   { "objects": [ { "id"?, "name", "tag"?, "active"?, "layer"?, "position"?,
//                    "rotation"?, "scale"?, "rect"?, "components": [...],
//                    "children": [...] }
//                | { "prefab": "<path>", "name"?, ..., "set": {"<Component>.<field>": v} } ] }
//
// Nothing is placed in a scene and no hook runs; the caller places the roots.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

class GameObject;
class LoadContext;

class ObjectBuilder {
 public:
  // Builds every entry of doc["objects"]; references are resolved at the end.
  static Result<std::vector<std::unique_ptr<GameObject>>> BuildAll(const nlohmann::json& doc,
                                                                   const std::string& file);
};

}  // namespace engine
