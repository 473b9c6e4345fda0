/*
 * Turns an exception caught around a hook into one logged line that says where it happened.
 * ReportHookException joins the object path, type name, hook and exception text. Type names come
 * from an installed lookup when it knows the object, and otherwise from the C++ type.
 */
#include "engine/core/HookGuard.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// "Canvas/Panel/Button"
std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

RegisteredTypeName& TypeNameLookup() {
  static RegisteredTypeName lookup = nullptr;
  return lookup;
}

// The registered name content uses ("Fsm"), else the C++ name without its
// namespaces.
std::string ShortTypeName(const std::type_info& type, const Object* object) {
  if (object && TypeNameLookup())
    if (const std::string* registered = TypeNameLookup()(*object)) return *registered;
  std::string name = TypeName(type);
  // Searching backwards from the first '<' leaves template arguments alone:
  // "engine::Box<engine::Vec2>" becomes "Box<engine::Vec2>". Without a '<' the whole name is
  // searched.
  const size_t args = name.find('<');
  const size_t colons = name.rfind("::", args);
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Rethrowing is how the type behind an exception_ptr is reached; both handlers return text, so
// nothing thrown by the hook escapes.
std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

void SetRegisteredTypeName(RegisteredTypeName lookup) { TypeNameLookup() = lookup; }

namespace detail {

void ReportHookException(const HookSite& site) noexcept {
  // Building the text can itself throw, and leaving a noexcept function that way would end the
  // program, so a fixed message is the fallback.
  try {
    std::string where;
    if (auto* c = dynamic_cast<const Component*>(site.who)) {
      where = (c->gameObject() ? PathOf(*c->gameObject()) : std::string("(no object)")) + ": " +
              ShortTypeName(typeid(*c), c);
    } else if (auto* go = dynamic_cast<const GameObject*>(site.who)) {
      where = PathOf(*go);
    } else if (site.who) {
      where = site.who->name() + ": " + ShortTypeName(typeid(*site.who), site.who);
    } else {
      where = "(no object)";
    }
    // A part of type Fade with hook "OnEnter" and label "intro" gives "Fade.OnEnter 'intro'"; the
    // dot appears only when both names are there.
    std::string hook = site.part ? ShortTypeName(*site.part, nullptr) : std::string();
    if (!hook.empty() && !site.hook.empty()) hook += ".";
    hook += site.hook;
    if (!site.label.empty()) hook += " '" + std::string(site.label) + "'";
    const std::string message = where + ": " + hook + ": exception: " + WhatOf(std::current_exception());
    log::Error(message);
  } catch (...) {
    log::Error("an exception in a hook (its report failed too)");
  }
}

}  // namespace detail
}  // namespace engine
