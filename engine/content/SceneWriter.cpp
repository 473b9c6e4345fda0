/*
 * Turns object trees into JSON, leaving out what a reader can restore from defaults. Save walks
 * the roots and SaveObject recurses through the children, writing each object's own keys, then its
 * transform, components and children. Component fields go through the registered type tables, and
 * a freshly created component supplies the defaults to compare with.
 */
#include "engine/content/SceneWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Json SaveRect(const RectTransform& rt) {
  // The "size" key holds sizeDelta, not a size computed from the anchors.
  return {{"anchorMin", Codec<Vec2>::Save(rt.anchorMin())},
          {"anchorMax", Codec<Vec2>::Save(rt.anchorMax())},
          {"pivot", Codec<Vec2>::Save(rt.pivot())},
          {"anchoredPosition", Codec<Vec2>::Save(rt.anchoredPosition())},
          {"size", Codec<Vec2>::Save(rt.sizeDelta())}};
}

// The transform's keys; a UI object's place is its rect (and a depth).
void SaveTransform(const Transform& t, Json& out) {
  if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
    out["rect"] = SaveRect(*rt);
  } else if (const Vec3 p = t.localPosition(); p != Vec3{}) {
    out["position"] = Codec<Vec3>::Save(p);
  }
  // Rotation and scale apply to both kinds of transform. A vector is written whole or not at all:
  // scale (1, 1, 1) is dropped, while (2, 1, 1) keeps all three numbers.
  if (const Vec3 e = t.localEulerAngles(); e != Vec3{}) out["rotation"] = Codec<Vec3>::Save(e);
  if (const Vec3 s = t.localScale(); s != Vec3{1, 1, 1}) out["scale"] = Codec<Vec3>::Save(s);
}

// The component's fields that differ from a new component's.
Json SaveComponent(const Component& c, const TypeInfo& type) {
  Json out = type.SaveFields(type.castObject(const_cast<Component*>(&c)));
  // A type without a factory has no defaults to compare with, so all its saved fields stay.
  if (type.createObject) {
    std::unique_ptr<Object> fresh = type.createObject();
    // If a new component saves a field as 5, a value of 5 is erased here and a value of 7 is kept.
    const Json defaults = type.SaveFields(type.castObject(fresh.get()));
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
      if (out[it.key()] == it.value()) out.erase(it.key());
  }
  // Set after the pruning, so the type name stays even when no field differs.
  out["type"] = type.name;
  return out;
}

}  // namespace

Json SceneWriter::SaveObject(const GameObject& go) {
  Json out = Json::object();
  if (!go.contentId().empty()) out["id"] = go.contentId();
  out["name"] = go.name();
  if (go.tag() != "Untagged") out["tag"] = go.tag();
  if (!go.activeSelf()) out["active"] = false;
  if (go.layer() != 0) out["layer"] = go.layer();
  if (go.hideFlags() == HideFlags::HideInHierarchy) out["hidden"] = true;
  SaveTransform(*go.transform(), out);
  Json components = Json::array();
  for (const auto& c : go.components()) {
    // The transform sits in the component list too, but SaveTransform has already written it.
    if (c.get() == go.transform()) continue;
    // A component of an unregistered type is left out without a message.
    if (const TypeInfo* type = TypeRegistry::Get().TypeOf(*c)) components.push_back(SaveComponent(*c, *type));
  }
  if (!components.empty()) out["components"] = std::move(components);
  Json children = Json::array();
  for (size_t i = 0; i < go.childCount(); ++i) children.push_back(SaveObject(*go.GetChild(i)));
  if (!children.empty()) out["children"] = std::move(children);
  return out;
}

Json SceneWriter::Save(const std::vector<const GameObject*>& roots) {
  // With no roots the "objects" key is still written, with an empty array.
  Json objects = Json::array();
  for (const GameObject* go : roots) objects.push_back(SaveObject(*go));
  return {{"objects", std::move(objects)}};
}

}  // namespace engine
