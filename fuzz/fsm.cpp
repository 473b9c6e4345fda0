// State machines: the input is one "Fsm" component as it stands in a scene
// file, put on an object of its own beside a bare object for each id it
// refers to. A machine that loads runs: it enters its start state, then gets
// each event it declares, a frame apart.

#include "engine/fsm/Fsm.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/resources/JsonParse.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The ids the machine refers to ({ "ref": "<id>" }), so that each can be
// given a bare object to find. Deeper than any machine needs is left alone:
// refusing such nesting is the loader's business, not this walk's.
void CollectRefs(const nlohmann::json& j, std::set<std::string>& ids, int depth = 0) {
  if (depth > 32) return;
  if (j.is_object()) {
    if (j.size() == 1 && j.contains("ref") && j["ref"].is_string()) ids.insert(j["ref"].get<std::string>());
    for (const auto& item : j) CollectRefs(item, ids, depth + 1);
  } else if (j.is_array()) {
    for (const auto& item : j) CollectRefs(item, ids, depth + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::Prepare();
  engine::Result<nlohmann::json> fsm = engine::ParseJson(fuzzsupport::AsText(data, size), "fuzz.fsm");
  if (!fsm.ok()) return 0;
  nlohmann::json objects = nlohmann::json::array();
  std::set<std::string> ids;
  CollectRefs(*fsm, ids);
  for (const std::string& id : ids) objects.push_back({{"id", id}, {"name", id}});
  objects.push_back({{"name", "Box"}, {"components", {std::move(*fsm)}}});
  nlohmann::json scene = {{"objects", std::move(objects)}};
  auto roots = engine::ObjectBuilder::BuildAll(scene, "Scenes/Fuzz.scene.json");
  if (roots.ok()) {
    // Handles: a machine may destroy its own object on the way.
    std::vector<engine::Ref<engine::Fsm>> machines;
    for (auto& root : *roots) {
      for (engine::Fsm* machine : root->GetComponentsInChildren<engine::Fsm>(true))
        machines.emplace_back(machine);
      engine::World::Get().AddRoot(std::move(root));
    }
    fuzzsupport::RunFrames(2);
    for (const engine::Ref<engine::Fsm>& machine : machines) {
      const std::vector<std::string> events = machine ? machine->m_events : std::vector<std::string>{};
      for (const std::string& event : events) {
        if (!machine) break;
        machine->SendEvent(event);
        fuzzsupport::RunFrames(1);
      }
    }
  }
  fuzzsupport::ForgetLoaded();
  return 0;
}
