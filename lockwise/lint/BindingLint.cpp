/*
 * Checks that the method named by each saved UI call exists on its target. For each loaded file it
 * first builds an index from content id to object, then walks the object trees and resolves the
 * calls through that index. The index comes first because a call may point to an object that the
 * walk has not reached yet.
 */
#include "lockwise/lint/BindingLint.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/TypeInfo.h"
#include "lockwise/lint/AnimationLint.h"

namespace lockwise::lint {
namespace {

using ById = std::map<std::string, const engine::GameObject*, std::less<>>;

// Goes parent before children; emplace keeps the first object when an id occurs twice, and objects
// without an id are left out.
void CollectIds(const engine::GameObject& go, ById& ids) {
  if (!go.contentId().empty()) ids.emplace(go.contentId(), &go);
  for (size_t i = 0; i < go.childCount(); ++i) CollectIds(*go.GetChild(i), ids);
}

// True when `function` reaches a registered method of the component of type
// `typeName` on `go` (the first one of that type, as a binding does).
bool ComponentHasMethod(const engine::GameObject& go, const std::string& typeName,
                        std::string_view function) {
  const engine::TypeRegistry& types = engine::TypeRegistry::Get();
  const engine::TypeInfo* wanted = types.Find(typeName);
  // An unregistered type name counts as a missing method, so the call is reported.
  if (!wanted) return false;
  for (const auto& c : go.components()) {
    const engine::TypeInfo* type = types.TypeOf(*c);
    // The lookup uses the component's actual type, so methods of a class derived from the wanted
    // one count too.
    if (type && type->IsA(*wanted)) return TypeHasMethod(*type, function);
  }
  return false;
}

void CheckObject(const LoadedFile& file, const engine::GameObject& go, const ById& ids, LintReport& report) {
  ForEachBoundCall(
      go, [&](const engine::TypeInfo& type, const engine::FieldInfo& field, const nlohmann::json& call) {
        const auto& target = call["target"];
        if (!target.is_object() || !target.contains("ref") || !target["ref"].is_string()) return;
        const auto it = ids.find(target["ref"].get<std::string>());
        if (it == ids.end()) return;  // outside this file (a prefab's own)
        const std::string method = call.value("method", "");
        const std::string component = target.contains("component") && target["component"].is_string()
                                          ? target["component"].get<std::string>()
                                          : "";
        const engine::GameObject& on = *it->second;
        if (component.empty() ? HasMethod(on, method) : ComponentHasMethod(on, component, method)) return;
        report.Error(LintContent::Where(file, go, type.name + "." + field.name),
                     component.empty()
                         ? "calls \"" + method + "\" on '" + on.name() + "', which no component of it has"
                         : "calls \"" + method + "\" on the " + component + " of '" + on.name() +
                               "', which has no such method");
      });
}

}  // namespace

void CheckBindings(const LintContent& content, LintReport& report) {
  for (const LoadedFile& file : content.files()) {
    // A fresh index for each file, so an id used in two files cannot resolve to the other file's
    // object.
    ById ids;
    for (const engine::GameObject* root : file.roots) CollectIds(*root, ids);
    std::vector<const engine::GameObject*> todo(file.roots.begin(), file.roots.end());
    while (!todo.empty()) {
      // This refers to the object, not to the vector's slot, so the pop and the pushes leave it
      // valid.
      const engine::GameObject& go = *todo.back();
      todo.pop_back();
      for (size_t i = 0; i < go.childCount(); ++i) todo.push_back(go.GetChild(i));
      CheckObject(file, go, ids, report);
    }
  }
}

}  // namespace lockwise::lint
