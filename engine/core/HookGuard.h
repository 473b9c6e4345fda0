#pragma once
// Every call from the engine into game code (lifecycle hooks, pointer event
// handlers, routines, state-machine actions, animation events, tween and UI
// callbacks) goes through GuardHook: an exception stops only that call. It
// is logged as an error with the object, the component and the hook, and the
// caller goes on with the frame.
//
//   GuardHook({&component, "Update"}, [&] { component.Update(); });
//   GuardHook({fsm, "OnEnter", &typeid(action)}, [&] { action.OnEnter(); });

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Object;

struct HookSite {
  const Object* who = nullptr;           // the component (or object) called; may be null
  std::string_view hook;                 // "Update", "OnPointerClick", ...
  const std::type_info* part = nullptr;  // the piece of `who` that ran (an action type)
  std::string_view label = {};           // a name that tells calls apart (a routine's)
};

// The name content knows an object's type by ("Fsm"), or null. The
// reflection layer installs it; until then reports use the C++ name.
using RegisteredTypeName = const std::string* (*)(const Object& object);
void SetRegisteredTypeName(RegisteredTypeName lookup);

namespace detail {
// Reports the exception being handled; only inside a catch block.
void ReportHookException(const HookSite& site) noexcept;
}  // namespace detail

// Runs fn(); false when it threw.
template <class F>
bool GuardHook(const HookSite& site, F&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    detail::ReportHookException(site);
    return false;
  }
}

}  // namespace engine
