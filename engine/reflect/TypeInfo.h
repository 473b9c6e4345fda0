#pragma once
// Reflection: each component, data asset, record and state-machine action
// type is described by a TypeInfo (name, factory, field table, invokable
// methods). Types are registered explicitly, once per layer, at start-up.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

class Object;
class LoadContext;
class CloneMap;
using Json = nlohmann::json;
// Members in insertion order: for files whose key order is fixed (saves).
using OrderedJson = nlohmann::ordered_json;

enum class TypeKind { Component, DataAsset, Record, Action, Other };

// One field that content can set. Functions receive the object as a pointer
// to the registered type (see TypeInfo::Cast).
struct FieldInfo {
  std::string name;
  std::string valueKind;  // e.g. "float", "Vec2", "Ref<GameObject>"
  std::function<Status(void* object, const Json& value, LoadContext& ctx)> load;
  std::function<void(void* dst, const void* src, const CloneMap* map)> copy;
  std::function<Json(const void* object)> save;
  // As save, with nested records in their field tables' order.
  std::function<OrderedJson(const void* object)> saveInOrder;
};

using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

struct MethodInfo {
  std::string name;
  std::string argKind;  // "", "int", "float", "bool", "string"
  std::function<void(void* object, const MethodArg& arg)> invoke;
};

struct TypeInfo {
  std::string name;
  TypeKind kind = TypeKind::Other;
  std::type_index type = typeid(void);
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Object>()> createObject;  // Object-derived types
  std::function<void*(Object*)> castObject;               // Object* -> this type
  std::vector<FieldInfo> fields;                          // the base's fields first
  std::vector<MethodInfo> methods;
  // Checks that need every field read (names that refer to each other); run
  // by LoadFields after the last field. Optional.
  std::function<Status(void* object, LoadContext& ctx)> afterLoad;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool IsA(const TypeInfo& other) const;

  // Sets every field named in `object` (a JSON object), ignoring the keys in
  // `skip`; an unknown key is an error naming it.
  Status LoadFields(void* target, const Json& object, LoadContext& ctx,
                    std::initializer_list<std::string_view> skip = {}) const;
  void CopyFields(void* dst, const void* src, const CloneMap* map) const;
  Json SaveFields(const void* target) const;
  // Every field in table order, records inside in their tables' order.
  OrderedJson SaveFieldsInOrder(const void* target) const;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const std::string* NameOf(int value) const;
  bool ValueOf(std::string_view name, int& out) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  TypeInfo& Add(TypeInfo info);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registered type of a live object (its most derived registered type).
  const TypeInfo* TypeOf(const Object& object) const;
  std::vector<const TypeInfo*> All(TypeKind kind) const;

  void AddEnum(std::type_index type, EnumInfo info);
  const EnumInfo* FindEnum(std::type_index type) const;

  // Calls a registered method "Type.Method" (or "Method" on the first type
  // that has it) on an object; false when nothing matched.
  bool Invoke(Object& target, std::string_view method, const MethodArg& arg) const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> m_byName;
  std::map<std::type_index, TypeInfo*> m_byType;
  std::map<std::type_index, EnumInfo> m_enums;
};

}  // namespace engine
