/*
 * Builds detached object trees from a JSON document, recursing through nested entries. For each
 * entry Build checks the keys, clones a prefab template or creates a new object, then applies the
 * common properties, components, overrides and children in that order. One LoadContext is shared
 * by the whole document: it holds the names used in error messages, the declared ids and the
 * fixups that BuildAll resolves once all roots exist. The first error stops the build, and the
 * trees made so far are destroyed with their owners.
 */
#include "engine/content/ObjectBuilder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kObjectKeys[] = {"id",       "name",  "tag",  "active",     "layer",    "position",
                                            "rotation", "scale", "rect", "components", "children", "hidden"};
// These count as known only when the entry has "prefab", so "set" on a plain object is refused.
constexpr std::string_view kPrefabKeys[] = {"prefab", "set"};

// Deeper trees are refused: every walk over a tree recurses once per level.
constexpr int kMaxDepth = 100;

// Levels below `go`, itself included.
int Height(const GameObject& go) {
  int below = 0;
  for (size_t i = 0; i < go.childCount(); ++i) below = std::max(below, Height(*go.GetChild(i)));
  return below + 1;
}

bool IsKnownKey(std::string_view key, bool prefab) {
  for (auto k : kObjectKeys)
    if (k == key) return true;
  if (prefab)
    for (auto k : kPrefabKeys)
      if (k == key) return true;
  return false;
}

// Builds one entry and its descendants; the context it refers to must outlive it.
class Builder {
 public:
  explicit Builder(LoadContext& ctx) : m_ctx(ctx) {}

  // `depth` counts the levels above this entry.
  Result<std::unique_ptr<GameObject>> Build(const Json& j, int depth = 0) {
    if (depth >= kMaxDepth) return NestingError();
    if (!j.is_object()) return m_ctx.Fail("an object entry must be a JSON object");
    // Set before the key checks so that their errors can name the entry. contains() comes first
    // because indexing a const object with a missing key is undefined.
    m_ctx.objectName =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : std::string("?");
    m_ctx.fieldName.clear();
    const bool isPrefab = j.contains("prefab");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!IsKnownKey(it.key(), isPrefab)) return m_ctx.Fail("unknown key \"" + it.key() + "\"");

    std::unique_ptr<GameObject> go;
    if (isPrefab) {
      if (!j["prefab"].is_string()) return m_ctx.Fail("\"prefab\" must be a resource path");
      Result<const GameObject*> tpl = Prefabs::Template(j["prefab"].get<std::string>());
      if (!tpl.ok()) return m_ctx.Fail(tpl.message());
      // Without a name of its own, the entry is reported under its template's name.
      if (!j.contains("name")) m_ctx.objectName = (*tpl)->name();
      // A template 3 levels high fits at depth 97 (97 + 3 = 100) and is refused at 98. Checked
      // here because the template's own levels do not pass through this Build.
      if (depth + Height(**tpl) > kMaxDepth) return NestingError();
      go = CloneDetached(**tpl);
    } else {
      if (!j.contains("name") || !j["name"].is_string()) return m_ctx.Fail("missing \"name\"");
      // The presence of "rect" decides whether the object is made as a UI object, which
      // ApplyCommon requires for that key.
      go = GameObject::CreateDetached(j["name"].get<std::string>(), j.contains("rect"));
    }
    ENGINE_TRY(ApplyCommon(*go, j));
    // Later loads share this context, so the name is saved and put back before each component and
    // before the overrides.
    const std::string objectName = m_ctx.objectName;

    if (auto c = j.find("components"); c != j.end()) {
      if (!c->is_array()) return m_ctx.Fail("\"components\" must be an array");
      for (const Json& cj : *c) {
        m_ctx.objectName = objectName;
        ENGINE_TRY(AddComponent(*go, cj));
      }
    }
    // Overrides run after "components" and before "children": they can reach the components added
    // above, but not the children this entry adds below.
    if (auto s = j.find("set"); s != j.end()) {
      m_ctx.objectName = objectName;
      ENGINE_TRY(ApplyOverrides(*go, *s));
    }
    if (auto ch = j.find("children"); ch != j.end()) {
      if (!ch->is_array()) return m_ctx.Fail("\"children\" must be an array");
      for (const Json& cj : *ch) {
        Result<std::unique_ptr<GameObject>> child = Build(cj, depth + 1);
        if (!child.ok()) return child.status();
        go->AdoptChild(std::move(*child));
      }
    }
    return go;
  }

 private:
  Status NestingError() const {
    return m_ctx.Fail("objects nested more than " + std::to_string(kMaxDepth) + " levels deep");
  }

  // Writes only the properties present in the entry and leaves the rest as the new object or clone
  // has them. fieldName is set before each load so that a failure names the key.
  Status ApplyCommon(GameObject& go, const Json& j) {
    LoadContext& ctx = m_ctx;
    auto field = [&](const char* name) { ctx.fieldName = name; };
    if (auto v = j.find("name"); v != j.end()) {
      field("name");
      if (!v->is_string()) return ctx.Fail("expected a string");
      go.SetName(v->get<std::string>());
    }
    if (auto v = j.find("id"); v != j.end()) {
      field("id");
      if (!v->is_string()) return ctx.Fail("expected a string");
      ENGINE_TRY(ctx.DeclareId(v->get<std::string>(), &go));
    }
    if (auto v = j.find("tag"); v != j.end()) {
      field("tag");
      std::string tag;
      ENGINE_TRY(codec::LoadString(tag, *v, ctx));
      go.SetTag(tag);
    }
    if (auto v = j.find("layer"); v != j.end()) {
      field("layer");
      int layer = 0;
      ENGINE_TRY(codec::LoadInt(layer, *v, ctx));
      go.SetLayer(layer);
    }
    if (auto v = j.find("active"); v != j.end()) {
      field("active");
      bool active = true;
      ENGINE_TRY(codec::LoadBool(active, *v, ctx));
      go.SetActive(active);
    }
    if (auto v = j.find("hidden"); v != j.end()) {
      field("hidden");
      bool hidden = false;
      ENGINE_TRY(codec::LoadBool(hidden, *v, ctx));
      go.SetHideFlags(hidden ? HideFlags::HideInHierarchy : HideFlags::None);
    }
    Transform& t = *go.transform();
    if (auto v = j.find("rect"); v != j.end()) {
      field("rect");
      auto* rt = dynamic_cast<RectTransform*>(&t);
      if (!rt) return ctx.Fail("\"rect\" on an object that is not a UI object");
      ENGINE_TRY(LoadRect(*rt, *v));
    }
    if (auto v = j.find("position"); v != j.end()) {
      field("position");
      Vec3 p = t.localPosition();
      ENGINE_TRY(codec::LoadVec3(p, *v, ctx));
      t.SetLocalPosition(p);
    }
    if (auto v = j.find("rotation"); v != j.end()) {
      field("rotation");
      // Starts from the current angles so that a plain number changes z alone: 90 on (10, 20, 0)
      // gives (10, 20, 90).
      Vec3 e = t.localEulerAngles();
      if (v->is_number())
        ENGINE_TRY(codec::LoadFloat(e.z, *v, ctx));
      else
        ENGINE_TRY(codec::LoadVec3(e, *v, ctx));
      t.SetLocalEulerAngles(e);
    }
    if (auto v = j.find("scale"); v != j.end()) {
      field("scale");
      Vec3 s = t.localScale();
      if (v->is_number()) {
        float f = 1;
        ENGINE_TRY(codec::LoadFloat(f, *v, ctx));
        // A single number scales x and y and sets z to 1: 2 gives (2, 2, 1).
        s = {f, f, 1};
      } else {
        Vec3 in{s.x, s.y, s.z};
        ENGINE_TRY(codec::LoadVec3(in, *v, ctx));
        // Two numbers also set z to 1, whatever z was before: [2, 3] gives (2, 3, 1).
        s = {in.x, in.y, v->is_array() && v->size() == 2 ? 1.0f : in.z};
      }
      t.SetLocalScale(s);
    }
    ctx.fieldName.clear();
    return Status::Ok();
  }

  Status LoadRect(RectTransform& rt, const Json& j) {
    if (!j.is_object()) return m_ctx.Fail("expected an object");
    // Iteration follows sorted key order, not file order, so with both "size" and "sizeDelta" the
    // latter is applied last and wins.
    for (auto it = j.begin(); it != j.end(); ++it) {
      Vec2 v;
      m_ctx.fieldName = "rect." + it.key();
      ENGINE_TRY(codec::LoadVec2(v, it.value(), m_ctx));
      const std::string& k = it.key();
      if (k == "anchorMin")
        rt.SetAnchorMin(v);
      else if (k == "anchorMax")
        rt.SetAnchorMax(v);
      else if (k == "pivot")
        rt.SetPivot(v);
      else if (k == "anchoredPosition")
        rt.SetAnchoredPosition(v);
      else if (k == "sizeDelta" || k == "size")
        rt.SetSizeDelta(v);
      else
        return m_ctx.Fail("unknown rect key");
    }
    return Status::Ok();
  }

  Status AddComponent(GameObject& go, const Json& cj) {
    m_ctx.fieldName.clear();
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      return m_ctx.Fail("a component needs a \"type\"");
    const std::string type = cj["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info || info->kind != TypeKind::Component || !info->createObject)
      return m_ctx.Fail("unknown component type \"" + type + "\"");
    std::unique_ptr<Object> obj = info->createObject();
    std::unique_ptr<Component> comp(static_cast<Component*>(obj.release()));
    // "type" is passed along as a key already handled here. The component is attached only after
    // its fields load.
    ENGINE_TRY(info->LoadFields(info->castObject(comp.get()), cj, m_ctx, {"type"}));
    go.AttachComponent(std::move(comp));
    return Status::Ok();
  }

  Status ApplyOverrides(GameObject& root, const Json& set) {
    if (!set.is_object()) return m_ctx.Fail("\"set\" must be an object");
    for (auto it = set.begin(); it != set.end(); ++it) {
      const std::string& key = it.key();
      m_ctx.fieldName = key;
      // Splits at the last dot, then at the last slash: "Panel/Icon/Image.color" means field
      // "color" of Image on the child "Panel/Icon".
      const size_t dot = key.rfind('.');
      if (dot == std::string::npos) return m_ctx.Fail("expected \"<Component>.<field>\"");
      std::string typePart = key.substr(0, dot);
      const std::string fieldName = key.substr(dot + 1);
      GameObject* target = &root;
      if (const size_t slash = typePart.rfind('/'); slash != std::string::npos) {
        target = root.FindChild(typePart.substr(0, slash));
        if (!target) return m_ctx.Fail("no child \"" + typePart.substr(0, slash) + "\"");
        typePart = typePart.substr(slash + 1);
      }
      const TypeInfo* type = TypeRegistry::Get().Find(typePart);
      if (!type) return m_ctx.Fail("unknown component type \"" + typePart + "\"");
      Component* comp = nullptr;
      for (const auto& c : target->components()) {
        const TypeInfo* ct = TypeRegistry::Get().TypeOf(*c);
        // A base type name also matches, and the first match in component order is taken.
        if (ct && ct->IsA(*type)) {
          comp = c.get();
          break;
        }
      }
      if (!comp) return m_ctx.Fail("object '" + target->name() + "' has no " + typePart);
      const TypeInfo* actual = TypeRegistry::Get().TypeOf(*comp);
      // Looked up on the actual type, so a field of a derived component can be set through its
      // base name.
      const FieldInfo* f = actual->FindField(fieldName);
      if (!f) return m_ctx.Fail("unknown field");
      ENGINE_TRY(f->load(actual->castObject(comp), it.value(), m_ctx));
    }
    m_ctx.fieldName.clear();
    return Status::Ok();
  }

  LoadContext& m_ctx;
};

}  // namespace

Result<std::vector<std::unique_ptr<GameObject>>> ObjectBuilder::BuildAll(const Json& doc,
                                                                         const std::string& file) {
  LoadContext ctx(file);
  if (!doc.is_object()) return ctx.Fail("the file must hold a JSON object");
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) return ctx.Fail("missing \"objects\" array");
  // Only "comment" may stand beside "objects"; a misspelt key is an error instead of being
  // ignored.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "comment") return ctx.Fail("unknown key \"" + it.key() + "\"");
  std::vector<std::unique_ptr<GameObject>> roots;
  roots.reserve(objects->size());
  Builder builder(ctx);
  for (const Json& j : *objects) {
    Result<std::unique_ptr<GameObject>> go = builder.Build(j);
    if (!go.ok()) return go.status();
    roots.push_back(std::move(*go));
  }
  // Clears the last entry's names, so a fixup error is not blamed on it.
  ctx.objectName.clear();
  ctx.fieldName.clear();
  // Runs last, when the ids of all roots are declared, so an entry can refer to one that comes
  // later.
  ENGINE_TRY(ctx.ResolveFixups());
  return roots;
}

}  // namespace engine
