/*
 * Looks up types by name or C++ type and uses their tables to load, copy, save and call methods on
 * objects known only at run time. Add stores a TypeInfo on the heap and indexes it twice; other
 * code then keeps plain pointers to it. LoadFields goes from JSON keys to fields, while copying
 * and saving walk the field table. Invoke splits a method name, finds the matching component or
 * components, and casts each to its registered type before the call.
 */
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/log/Assert.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  for (const MethodInfo& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

// Compares addresses, not names, so both sides must be the registry's own entries. A type counts
// as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

Status TypeInfo::LoadFields(void* target, const Json& object, LoadContext& ctx,
                            std::initializer_list<std::string_view> skip) const {
  if (!object.is_object()) return ctx.Fail("expected an object for " + name);
  // Json keeps its keys sorted, so fields load in alphabetical order, not in file or table order.
  // A field's load must not depend on another field; such checks belong in afterLoad. Fields
  // without a key keep their values.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    bool skipped = false;
    for (std::string_view s : skip) skipped = skipped || s == key;
    if (skipped) continue;
    // A record field calls LoadFields again from inside its load, so the outer name is put back
    // afterwards. Messages must be built before that, since Fail reads fieldName.
    const std::string previous = ctx.fieldName;
    ctx.fieldName = name + "." + key;
    const FieldInfo* f = FindField(key);
    if (!f) {
      Status s = ctx.Fail("unknown field");
      ctx.fieldName = previous;
      return s;
    }
    Status s = f->load(target, it.value(), ctx);
    ctx.fieldName = previous;
    // Stops at the first error; fields loaded before it stay changed.
    if (!s.ok()) return s;
  }
  if (afterLoad) return afterLoad(target, ctx);
  return Status::Ok();
}

// Both pointers must be to this exact type, as nothing here can check them.
void TypeInfo::CopyFields(void* dst, const void* src, const CloneMap* map) const {
  for (const FieldInfo& f : fields) f.copy(dst, src, map);
}

Json TypeInfo::SaveFields(const void* target) const {
  Json out = Json::object();
  for (const FieldInfo& f : fields) out[f.name] = f.save(target);
  return out;
}

OrderedJson TypeInfo::SaveFieldsInOrder(const void* target) const {
  OrderedJson out = OrderedJson::object();
  for (const FieldInfo& f : fields) out[f.name] = f.saveInOrder(target);
  return out;
}

const std::string* EnumInfo::NameOf(int value) const {
  for (const auto& [n, v] : values)
    if (v == value) return &n;
  return nullptr;
}

// `out` is left untouched when the name is unknown.
bool EnumInfo::ValueOf(std::string_view n, int& out) const {
  for (const auto& [name, v] : values)
    if (name == n) {
      out = v;
      return true;
    }
  return false;
}

TypeRegistry& TypeRegistry::Get() {
  // Created on first use, so registration code can call Get() without depending on the order in
  // which globals are built.
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  ENGINE_ASSERT(!m_byName.count(info.name), "type registered twice");
  // Hook failures name a registered component as content does.
  SetRegisteredTypeName([](const Object& object) -> const std::string* {
    const TypeInfo* type = Get().TypeOf(object);
    return type ? &type->name : nullptr;
  });
  // The heap object keeps its address as the map grows, which TypeBuilder references, `base`
  // pointers and m_byType rely on.
  auto owned = std::make_unique<TypeInfo>(std::move(info));
  TypeInfo& ref = *owned;
  m_byType[ref.type] = &ref;
  m_byName.emplace(ref.name, std::move(owned));
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = m_byName.find(name);
  return it == m_byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = m_byType.find(type);
  return it == m_byType.end() ? nullptr : it->second;
}

// typeid gives the object's dynamic type, and the lookup is exact: a subclass that is not
// registered itself yields null.
const TypeInfo* TypeRegistry::TypeOf(const Object& object) const {
  return Find(std::type_index(typeid(object)));
}

std::vector<const TypeInfo*> TypeRegistry::All(TypeKind kind) const {
  // The result is sorted by type name, not by registration order.
  std::vector<const TypeInfo*> out;
  for (const auto& [n, t] : m_byName)
    if (t->kind == kind) out.push_back(t.get());
  return out;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) { m_enums[type] = std::move(info); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = m_enums.find(type);
  return it == m_enums.end() ? nullptr : &it->second;
}

namespace {

bool InvokeOn(Object& object, const TypeInfo* type, std::string_view typeName, std::string_view method,
              const MethodArg& arg) {
  // castObject is set for Object-derived types only; without it there is no way from an Object* to
  // the pointer the method expects.
  if (!type || !type->castObject) return false;
  if (!typeName.empty()) {
    bool matches = false;
    // Accepts the name of a base as well, so "Base.Method" also reaches a component of a derived
    // type.
    for (const TypeInfo* t = type; t && !matches; t = t->base) matches = t->name == typeName;
    if (!matches) return false;
  }
  const MethodInfo* m = type->FindMethod(method);
  if (!m) return false;
  m->invoke(type->castObject(&object), arg);
  return true;
}

}  // namespace

bool TypeRegistry::Invoke(Object& target, std::string_view method, const MethodArg& arg) const {
  std::string_view typeName;
  // Splits at the last dot: "Welcome.ClickStart" gives type "Welcome" and method "ClickStart".
  // Without a dot the type name stays empty and matches any type.
  if (const size_t dot = method.rfind('.'); dot != std::string_view::npos) {
    typeName = method.substr(0, dot);
    method = method.substr(dot + 1);
  }
  auto* go = dynamic_cast<GameObject*>(&target);
  if (!go) return InvokeOn(target, TypeOf(target), typeName, method, arg);

  // On a game object: the named type's component, or every component that
  // has the method. Walked by index: a call may add components.
  Ref<GameObject> alive(go);
  bool any = false;
  // A called method may destroy the game object, so `alive` is tested before go is used again. The
  // size is read anew each round, so components added by a call are visited too.
  for (size_t i = 0; alive && i < go->components().size(); ++i) {
    Component& c = *go->components()[i];
    if (InvokeOn(c, TypeOf(c), typeName, method, arg)) {
      any = true;
      // A named type stops at its first match; a bare method name goes on to the remaining
      // components.
      if (!typeName.empty()) break;
    }
  }
  return any;
}

}  // namespace engine
