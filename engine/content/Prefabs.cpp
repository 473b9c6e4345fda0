/*
 * Turns prefab files into cached template trees and places copies of object trees in the world. A
 * prefab path goes through Prefabs::Template, which builds the tree on a cache miss, and the
 * template is then cloned by the same code that clones any other object. Cloning takes three
 * passes: create the copies, copy fields with references remapped, then attach the components. The
 * clone stays detached until Instantiate gives it a parent or makes it a root. Callers share the
 * template cache, while the list of builds in progress is per thread.
 */
#include "engine/content/Prefabs.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/PrefabAsset.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The transparent std::less<> lets find take a string_view without making a string first.
std::map<std::string, std::unique_ptr<GameObject>, std::less<>>& Templates() {
  static std::map<std::string, std::unique_ptr<GameObject>, std::less<>> templates;
  return templates;
}

// Prefabs whose templates are being built on this thread, outermost first.
thread_local std::vector<std::string> t_building;
// Each prefab inside a prefab's template recurses through its own build.
constexpr size_t kMaxPrefabNesting = 32;

// "Prefabs/A -> Prefabs/B -> Prefabs/A" when `path` is already being built.
std::string CycleThrough(std::string_view path) {
  // While A, B and C are being built, asking for B gives "B -> C -> B": the chain starts at the
  // repeated prefab, so A is left out.
  auto first = std::find(t_building.begin(), t_building.end(), path);
  if (first == t_building.end()) return {};
  std::string chain;
  for (auto it = first; it != t_building.end(); ++it) chain += *it + " -> ";
  return chain + std::string(path);
}

// Creates the copies of objects and components and records source -> copy.
std::unique_ptr<GameObject> CopyStructure(const GameObject& src, CloneMap& map,
                                          std::vector<std::pair<const Component*, Component*>>& comps) {
  const auto* srcRect = dynamic_cast<const RectTransform*>(src.transform());
  // An object is born with its transform, so the kind of transform has to be chosen here, from the
  // source's.
  auto copy = GameObject::CreateDetached(src.name(), srcRect != nullptr);
  copy->SetTag(src.tag());
  copy->SetLayer(src.layer());
  copy->SetContentId(src.contentId());
  copy->SetHideFlags(src.hideFlags());
  if (!src.activeSelf()) copy->SetActive(false);
  if (srcRect)
    static_cast<RectTransform*>(copy->transform())->CopyLayoutFrom(*srcRect);
  else
    copy->transform()->CopyPlacementFrom(*src.transform());
  // Object and transform are both recorded, so a reference to either one can be remapped.
  map.Add(&src, copy.get());
  map.Add(src.transform(), copy->transform());

  for (const auto& c : src.components()) {
    if (c.get() == src.transform()) continue;
    const TypeInfo* type = TypeRegistry::Get().TypeOf(*c);
    if (!type || !type->createObject) {
      log::Warn("Instantiate: component of '" + src.name() + "' is not a registered type; not copied");
      continue;
    }
    std::unique_ptr<Object> made = type->createObject();
    // The raw pointer in comps carries ownership until CloneDetached wraps it again to attach it.
    auto* comp = static_cast<Component*>(made.release());
    map.Add(c.get(), comp);
    comps.emplace_back(c.get(), comp);
  }
  for (size_t i = 0; i < src.childCount(); ++i) {
    copy->AdoptChild(CopyStructure(*src.GetChild(i), map, comps));
  }
  return copy;
}

}  // namespace

std::unique_ptr<GameObject> CloneDetached(const GameObject& source) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> comps;
  auto root = CopyStructure(source, map, comps);
  // Fields are copied once every copy exists, so references remap inside the tree.
  for (auto& [src, dst] : comps) {
    // The type cannot be null here, because CopyStructure lists registered components only.
    const TypeInfo* type = TypeRegistry::Get().TypeOf(*src);
    type->CopyFields(type->castObject(dst), type->castObject(const_cast<Component*>(src)), &map);
  }
  // Attaching last means a component joins its object with its fields already filled. The list
  // follows source order, so the components of an object keep their relative order.
  for (auto& [src, dst] : comps) {
    auto* owner = static_cast<GameObject*>(map.Find(src->gameObject()));
    owner->AttachComponent(std::unique_ptr<Component>(dst));
  }
  return root;
}

GameObject* Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays) {
  auto copy = CloneDetached(source);
  if (worldPositionStays && parent) {
    // Only the position is kept in world space; rotation and scale remain the copied local values.
    // Without a parent the flag has no effect.
    const Vec3 wp = source.transform()->position();
    GameObject* placed = parent->gameObject()->AdoptChild(std::move(copy));
    placed->transform()->SetPosition(wp);
    return placed;
  }
  if (parent) return parent->gameObject()->AdoptChild(std::move(copy));
  return World::Get().AddRoot(std::move(copy));
}

Result<const GameObject*> Prefabs::Template(std::string_view path) {
  auto& templates = Templates();
  if (auto it = templates.find(path); it != templates.end()) return it->second.get();
  Result<std::shared_ptr<PrefabAsset>> asset = Resources::TryLoad<PrefabAsset>(path);
  if (!asset.ok()) return asset.status();
  // The stack is checked before this path is pushed; otherwise every prefab would look like its
  // own ancestor.
  if (std::string cycle = CycleThrough(path); !cycle.empty())
    return Status::Error((*asset)->fileName() + ": the prefab contains itself (" + cycle + ")");
  // With 32 builds already on the stack, the 33rd nested prefab is refused.
  if (t_building.size() >= kMaxPrefabNesting) {
    return Status::Error((*asset)->fileName() + ": prefabs nested more than " +
                         std::to_string(kMaxPrefabNesting) + " deep");
  }
  t_building.emplace_back(path);
  Result<std::vector<std::unique_ptr<GameObject>>> roots =
      ObjectBuilder::BuildAll((*asset)->document(), (*asset)->fileName());
  t_building.pop_back();
  if (!roots.ok()) return roots.status();
  if (roots->size() != 1)
    return Status::Error((*asset)->fileName() + ": a prefab holds exactly one root object");
  const GameObject* tpl = (*roots)[0].get();
  // Only a successful build is cached, so a failed path is tried again on the next call. Moving
  // the unique_ptr does not move the object, so tpl stays valid.
  templates.emplace(std::string(path), std::move((*roots)[0]));
  return tpl;
}

// Destroys the template trees, so pointers returned earlier by Template must not be used
// afterwards.
void Prefabs::ClearTemplates() { Templates().clear(); }

Result<GameObject*> TryInstantiate(std::string_view prefabPath, Transform* parent) {
  Result<const GameObject*> tpl = Prefabs::Template(prefabPath);
  if (!tpl.ok()) return tpl.status();
  return Instantiate(**tpl, parent);
}

GameObject* Instantiate(std::string_view prefabPath, Transform* parent) {
  Result<GameObject*> r = TryInstantiate(prefabPath, parent);
  if (!r.ok()) {
    log::Error(r.message());
    return nullptr;
  }
  return *r;
}

}  // namespace engine
