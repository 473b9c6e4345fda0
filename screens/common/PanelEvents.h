#pragma once
// Event-manager helpers of the screens' panel controllers: typed arguments,
// raising an event with one argument, member handlers with the controller
// as target, and taking in a panel announced with "LWUI_GameUI_AddChild".

#include <any>
#include <cstddef>
#include <string>

#include "framework/events/TBEventEntry.h"
#include "framework/events/TBEventManager.h"

namespace engine {
class Transform;
}

namespace lockwise {

// The argument at `i` when it holds a T; null for a missing or other one.
template <class T>
const T* EventArg(const Tamber::TBEventArgs& args, size_t i) {
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

// Raises `tag` with the one argument; nothing without an event manager.
void RaiseEvent(const char* tag, std::any arg);

// Registers `handler` of `owner` for `tag`, with `owner` as the target.
template <class C>
void ListenEvent(C* owner, const char* tag,
                 void (C::*handler)(const std::string&, const Tamber::TBEventArgs&)) {
  Tamber::TBEventManager::SP()->AddEvent(
      tag,
      [owner, handler](const std::string& t, const Tamber::TBEventArgs& args) { (owner->*handler)(t, args); },
      owner);
}

// Makes the root of the view that "LWUI_GameUI_AddChild" carries a child of
// `parent`; its local placement from its own resource applies there.
void AdoptAnnouncedPanel(const Tamber::TBEventArgs& args, engine::Transform* parent);

}  // namespace lockwise
