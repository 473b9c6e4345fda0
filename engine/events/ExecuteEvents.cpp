/*
 * Does the untemplated part of event sending: it gathers the active, enabled components that pass
 * a type test and lends out the lists that hold them. The lists form a stack in one static pool,
 * so Scratch objects must end in reverse order of creation, as scoped locals do.
 */
#include "engine/events/ExecuteEvents.h"

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// One list per nesting level: a handler may send events of its own.
struct ScratchPool {
  // Held by pointer, so growing the outer vector in a nested send leaves the list references of
  // outer sends valid.
  std::vector<std::unique_ptr<std::vector<Ref<Component>>>> lists;
  size_t depth = 0;
};

ScratchPool& Pool() {
  static ScratchPool pool;
  return pool;
}

std::vector<Ref<Component>>& Acquire() {
  ScratchPool& p = Pool();
  if (p.depth == p.lists.size()) {
    p.lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
    p.lists.back()->reserve(8);
  }
  auto& list = *p.lists[p.depth++];
  list.clear();
  return list;
}

}  // namespace

ExecuteEvents::Scratch::Scratch() : list(Acquire()) {}
ExecuteEvents::Scratch::~Scratch() {
  list.clear();
  --Pool().depth;
}

GameObject* ExecuteEvents::Parent(GameObject* go) { return go->parent(); }

void ExecuteEvents::Collect(GameObject& go, Caster is, std::vector<Ref<Component>>& out) {
  for (const auto& c : go.components())
    if (c->isActiveAndEnabled() && is(c.get())) out.emplace_back(c.get());
}

bool ExecuteEvents::CanHandle(GameObject& go, Caster is) {
  for (const auto& c : go.components())
    if (c->isActiveAndEnabled() && is(c.get())) return true;
  return false;
}

}  // namespace engine
