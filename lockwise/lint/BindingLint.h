#pragma once
// Checks of the UI bindings ("this button's click calls Welcome.ClickStart on
// that object"): each call's method must be one its target (the object's
// components, or the component named) has; the game would only log it when
// the button is pressed (error).

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/reflect/TypeInfo.h"
#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckBindings(const LintContent& content, LintReport& report);

// Calls fn(type, field, call) for every call (as saved) of every event field
// of the components of `go`.
template <class Fn>
void ForEachBoundCall(const engine::GameObject& go, Fn&& fn) {
  for (const auto& c : go.components()) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().TypeOf(*c);
    if (!type) continue;
    for (const engine::FieldInfo& field : type->fields) {
      if (field.valueKind != std::string_view("event")) continue;
      for (const auto& call : field.save(type->castObject(c.get()))) fn(*type, field, call);
    }
  }
}

}  // namespace lockwise::lint
