#pragma once
// Sends an event to the handler components of an object, or of the first
// object up its parent chain that has one.
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* handled = ExecuteEvents::ExecuteHierarchy(go, data, &IPointerDownHandler::OnPointerDown);
//   GameObject* dragger = ExecuteEvents::GetEventHandler<IDragHandler>(go);
//
// Only components that are active and enabled receive events. Handlers are
// collected before any is called, so a handler may add or remove components
// (or destroy them: a destroyed one is skipped); one that throws is reported
// and the others still run. Collection uses pooled lists: no heap allocation
// once the pool is warm.

#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class ExecuteEvents {
 public:
  using Caster = bool (*)(Component*);

  // Calls `fn` on every handler component of `target`; true if there was one.
  template <class H, class Arg, class D>
  static bool Execute(GameObject* target, D& data, void (H::*fn)(Arg&)) {
    static_assert(std::is_base_of_v<Arg, D>, "event data does not fit the handler");
    if (!target) return false;
    Scratch scratch;
    Collect(*target, &IsA<H>, scratch.list);
    for (const Ref<Component>& ref : scratch.list)
      if (Component* c = ref.Get()) GuardHook({c, {}, &typeid(H)}, [&] { (dynamic_cast<H*>(c)->*fn)(data); });
    return !scratch.list.empty();
  }

  // Executes on the first object from `root` up the parents that handles the
  // event; returns that object, or null.
  template <class H, class Arg, class D>
  static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(Arg&)) {
    for (GameObject* go = root; go; go = Parent(go))
      if (Execute(go, data, fn)) return go;
    return nullptr;
  }

  // The first object from `root` up the parents with an H handler.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go; go = Parent(go))
      if (CanHandle(*go, &IsA<H>)) return go;
    return nullptr;
  }

  template <class H>
  static bool CanHandleEvent(GameObject* go) {
    return go && CanHandle(*go, &IsA<H>);
  }

 private:
  template <class H>
  static bool IsA(Component* c) {
    return dynamic_cast<H*>(c) != nullptr;
  }

  struct Scratch {
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<Ref<Component>>& list;
  };

  static GameObject* Parent(GameObject* go);
  static void Collect(GameObject& go, Caster is, std::vector<Ref<Component>>& out);
  static bool CanHandle(GameObject& go, Caster is);
};

}  // namespace engine
