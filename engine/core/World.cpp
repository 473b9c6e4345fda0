/*
 * Drives the life of every placed object, from hooks on entry to the freeing of its memory.
 * Activation flows down a tree from RefreshActive to RefreshComponent, which compares the state a
 * component should have with the one it has and calls Activate or Deactivate on a difference.
 * Those two keep the sorted live list, which the per-frame phases walk by index, while additions
 * and compaction wait until no walk is running. Destruction runs the hooks of a whole tree first
 * and frees it afterwards. Any hook may destroy its own object, so handles are checked again after
 * many of the calls.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/HostedWork.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Assert.h"
#include "engine/state/StateReset.h"

namespace engine {

// Components live apart on the heap: a walk over thousands of them waits on
// memory unless the ones a few steps ahead are fetched while this one runs.
void World::PrefetchAhead(size_t i) const {
  constexpr size_t kAhead = 8;
  // At i = 0 this fetches the component of entry 8; the last eight steps fetch nothing. A removed
  // entry passes null, which a prefetch tolerates.
  if (i + kAhead < m_live.size()) __builtin_prefetch(m_live[i + kAhead].component);
}

World& World::Get() {
  // Never destroyed: objects still alive at exit (persistent ones) would
  // otherwise be freed after the registries their destructors update.
  static World* const world = [] {
    auto* w = new World();
    // Registered inside the initializer so that it happens once; the captured pointer stays valid
    // because the world is never deleted.
    StateReset::Register([w] { w->Reset(); }, StateReset::Keep::Always);
    return w;
  }();
  return *world;
}

World::World() {
  m_active = std::make_unique<Scene>("Untitled", m_nextSceneHandle++);
  m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", m_nextSceneHandle++);
  m_live.reserve(1024);
  m_destroyQueue.reserve(64);
}

// Hooks run while both old scenes are still installed. The new scenes are in place before the old
// ones are freed, so a destructor that asks for the active scene gets an empty one, not null. The
// lists are cleared last to drop whatever hooks and destructors queued. Handle and listener
// counters carry on: after scenes 1 and 2 come 3 and 4.
void World::Reset() {
  for (Scene* s : {m_active.get(), m_persistent.get()}) {
    for (auto& root : s->m_roots) CallDestroyHooks(*root);
  }
  auto oldActive = std::move(m_active);
  auto oldPersistent = std::move(m_persistent);
  m_active = std::make_unique<Scene>("Untitled", m_nextSceneHandle++);
  m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", m_nextSceneHandle++);
  oldActive.reset();
  oldPersistent.reset();
  m_live.clear();
  m_liveDirty = false;
  m_toAdd.clear();
  m_toStart.clear();
  m_destroyQueue.clear();
  m_sceneListeners.clear();
}

// The world keeps ownership of the returned scene, so the pointer holds only until the next
// replacement or Reset.
Scene* World::BeginSceneReplace(std::string name) {
  for (auto& root : m_active->m_roots) CallDestroyHooks(*root);
  auto old = std::move(m_active);
  m_active = std::make_unique<Scene>(std::move(name), m_nextSceneHandle++);
  old.reset();
  return m_active.get();
}

void World::FinishSceneReplace(const std::string& previousName) {
  // Listeners may add or remove listeners: walk a copy.
  auto listeners = m_sceneListeners;
  // A listener removed by an earlier one is still called in this round, and one added now waits
  // for the next change.
  for (auto& [id, fn] : listeners)
    GuardHook({nullptr, "active-scene-changed listener"}, [&, &fn = fn] { fn(previousName, *m_active); });
}

int World::AddSceneChangedListener(SceneChangedListener listener) {
  m_sceneListeners.emplace_back(m_nextListenerId, std::move(listener));
  return m_nextListenerId++;
}

void World::RemoveSceneChangedListener(int id) {
  std::erase_if(m_sceneListeners, [id](const auto& p) { return p.first == id; });
}

GameObject* World::AddRoot(std::unique_ptr<GameObject> root, Scene* scene) {
  ENGINE_ASSERT(root && !root->m_parent && !root->m_scene, "the root is already placed");
  Scene* target = scene ? scene : m_active.get();
  GameObject* raw = root.get();
  // Set before RefreshActive, which treats an object without a scene as inactive and would run no
  // hooks.
  raw->m_scene = target;
  target->m_roots.push_back(std::move(root));
  RefreshActive(*raw);
  return raw;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Persistence applies to whole trees: passing a child moves its root and everything below it.
  GameObject* root = go->transform()->root()->gameObject();
  Scene* from = root->m_scene;
  if (!from || from == m_persistent.get()) return;
  auto it = std::find_if(from->m_roots.begin(), from->m_roots.end(),
                         [&](const auto& p) { return p.get() == root; });
  ENGINE_ASSERT(it != from->m_roots.end(), "the root is not in its scene");
  root->m_scene = m_persistent.get();
  m_persistent->m_roots.push_back(std::move(*it));
  // The pointer was moved out above, so this erases an empty slot and not the tree. No hooks run,
  // since activation does not change.
  from->m_roots.erase(it);
}

// ---- activation ------------------------------------------------------------

void World::RefreshActive(GameObject& go) {
  const bool placed = go.scene() != nullptr;
  const bool parentActive = go.m_parent ? go.m_parent->m_activeInHierarchy : true;
  const bool active = placed && go.m_activeSelf && parentActive && !go.m_destroyRequested;
  const bool changed = active != go.m_activeInHierarchy;
  go.m_activeInHierarchy = active;
  // An object that was and stays inactive has nothing active below it. One that stays active still
  // refreshes its components, so a newly added or enabled one gets its hooks, but its children are
  // left alone.
  if (!changed && !active) return;
  Ref<GameObject> self(&go);
  // Hooks may add components or children: index, never iterators.
  for (size_t i = 0; i < go.m_components.size(); ++i) {
    RefreshComponent(*go.m_components[i]);
    if (!self) return;
  }
  if (!changed) return;
  // Hosted work stops after the OnDisable hooks, and only when the object itself goes inactive;
  // disabling a single component does not stop it here.
  if (!active) {
    for (size_t i = 0; i < go.m_components.size(); ++i)
      if (HostedWork* work = go.m_components[i]->m_hostedWork) work->StopAll();
  }
  for (size_t i = 0; i < go.m_children.size(); ++i) {
    RefreshActive(*go.m_children[i]);
    if (!self) return;
  }
}

void World::RefreshComponent(Component& c) {
  GameObject& go = *c.m_gameObject;
  Ref<Component> self(&c);
  if (go.m_activeInHierarchy && !c.m_awoken) {
    // Set before the call, so a refresh triggered from inside Awake does not run it again. Awake
    // needs only an active object, even if the component is disabled.
    c.m_awoken = true;
    GuardHook({&c, "Awake"}, [&] { c.Awake(); });
    if (!self) return;
  }
  // Computed after Awake, which may have changed the enabled flag or the object's state.
  const bool want = go.m_activeInHierarchy && c.m_enabled && !c.m_destroyRequested;
  if (want && !c.m_hooksEnabled) {
    Activate(c);
  } else if (!want && c.m_hooksEnabled) {
    Deactivate(c);
  }
}

// All bookkeeping precedes OnEnable, so a component that disables itself there finds complete
// state for Deactivate to undo.
void World::Activate(Component& c) {
  c.m_hooksEnabled = true;
  if (!c.m_started) m_toStart.emplace_back(&c);
  c.m_inUpdateList = true;
  if (m_walking)
    m_toAdd.emplace_back(&c);
  else
    InsertLive(c);
  GuardHook({&c, "OnEnable"}, [&] { c.OnEnable(); });
}

void World::Deactivate(Component& c) {
  c.m_hooksEnabled = false;
  RemoveFromLists(c);
  GuardHook({&c, "OnDisable"}, [&] { c.OnDisable(); });
}

// Binary search by order, then creation: (0,3), (0,7), (5,2) is a sorted list. A component's key
// must not change while it is listed, or its entry is missed.
std::vector<World::LiveEntry>::iterator World::FindEntry(const Component& c) {
  const LiveEntry key{nullptr, c.creationIndex(), c.executionOrder(), false, false};
  return std::lower_bound(m_live.begin(), m_live.end(), key, EntryBefore);
}

// Objects are mostly created in update order, so most inserts append.
void World::InsertLive(Component& c) {
  const LiveEntry entry{&c, c.creationIndex(), c.executionOrder(), c.m_noUpdate, c.m_noLateUpdate};
  // With (0,7) last, a new (0,9) is appended, while (0,5) goes through the search below.
  if (m_live.empty() || EntryBefore(m_live.back(), entry)) {
    m_live.push_back(entry);
    return;
  }
  auto it = FindEntry(c);
  if (it != m_live.end() && it->creation == entry.creation && it->order == entry.order)
    *it = entry;  // its own entry, or its removed one not compacted yet
  else
    m_live.insert(it, entry);
}

void World::RemoveFromLists(Component& c) {
  if (!c.m_inUpdateList) return;
  c.m_inUpdateList = false;
  // The entry becomes null and is compacted before the next walk, so that
  // removing many components (a scene unloading) stays linear.
  auto it = FindEntry(c);
  // A component still waiting in m_toAdd has no entry, or only a nulled one, so the pointer must
  // match too.
  if (it != m_live.end() && it->component == &c) {
    it->component = nullptr;
    m_liveDirty = true;
  }
  // Pending adds and starts hold handles: a removed or dead entry is skipped.
}

void World::MergePending() {
  if (m_walking) return;  // the outer walk merges when it ends
  if (m_liveDirty) {
    std::erase_if(m_live, [](const LiveEntry& e) { return e.component == nullptr; });
    m_liveDirty = false;
  }
  if (m_toAdd.empty()) return;
  for (const Ref<Component>& ref : m_toAdd) {
    Component* c = ref.Get();
    // One already listed has its entry rewritten in place.
    if (c && c->m_inUpdateList) InsertLive(*c);
  }
  m_toAdd.clear();
}

// ---- per-frame phases --------------------------------------------------------

void World::RunStarts() {
  // Loops because a Start may enable further components, whose Start then runs in the same call.
  while (!m_toStart.empty()) {
    m_startBatch.swap(m_toStart);
    for (const Ref<Component>& ref : m_startBatch) {
      Component* c = ref.Get();
      // One disabled before its turn is dropped here; Activate queues it again at the next enable
      // because m_started is still false.
      if (!c || c->m_started || !c->m_hooksEnabled) continue;
      c->m_started = true;
      GuardHook({c, "Start"}, [c] { c->Start(); });
    }
    m_startBatch.clear();
  }
}

template <bool Late>
void World::RunUpdatePhase() {
  MergePending();
  // A count, not a flag: when a nested walk ends it stays above zero, so MergePending leaves the
  // list alone until the outermost walk is done.
  ++m_walking;
  // Indices, never references: a nested walk's merge may move the list.
  for (size_t i = 0; i < m_live.size(); ++i) {
    if (Late ? m_live[i].noLateUpdate : m_live[i].noUpdate) continue;
    PrefetchAhead(i);
    Component* c = m_live[i].component;
    // Enabled components that have not had Start are passed over until RunStarts reaches them.
    if (!c || !c->m_started) continue;
    if constexpr (Late) {
      GuardHook({c, "LateUpdate"}, [c] { c->LateUpdate(); });
    } else {
      GuardHook({c, "Update"}, [c] { c->Update(); });
    }
    // The hook may have destroyed the component: its entry is null then.
    if (i < m_live.size() && m_live[i].component == c) {
      if constexpr (Late)
        m_live[i].noLateUpdate = c->m_noLateUpdate;
      else
        m_live[i].noUpdate = c->m_noUpdate;
    }
  }
  --m_walking;
  MergePending();
}

void World::RunUpdates() { RunUpdatePhase<false>(); }
void World::RunLateUpdates() { RunUpdatePhase<true>(); }

void World::NotifyPause(bool paused) {
  ForEachLive([paused](Component& c) {
    GuardHook({&c, "OnApplicationPause"}, [&] { c.OnApplicationPause(paused); });
  });
}
void World::NotifyFocus(bool focused) {
  ForEachLive([focused](Component& c) {
    GuardHook({&c, "OnApplicationFocus"}, [&] { c.OnApplicationFocus(focused); });
  });
}
void World::NotifyQuit() {
  ForEachLive([](Component& c) { GuardHook({&c, "OnApplicationQuit"}, [&] { c.OnApplicationQuit(); }); });
}

// Unlike the update phases this does not check m_started, so components awaiting Start are visited
// too.
void World::ForEachLive(const std::function<void(Component&)>& fn) {
  MergePending();
  ++m_walking;
  for (size_t i = 0; i < m_live.size(); ++i)
    if (Component* c = m_live[i].component) fn(*c);
  --m_walking;
  MergePending();
}

// ---- destruction -----------------------------------------------------------

void World::Destroy(Object* object) {
  // Repeated requests queue once. Setting the flag runs no hooks, so the component keeps its
  // updates until the flush.
  if (!object || object->m_destroyRequested) return;
  object->m_destroyRequested = true;
  m_destroyQueue.emplace_back(object);
}

void World::FlushDestroyed() {
  // Objects queued by hooks during the flush are destroyed in the same flush.
  while (!m_destroyQueue.empty()) {
    m_flushing.swap(m_destroyQueue);
    for (const Ref<Object>& ref : m_flushing) {
      Object* o = ref.Get();
      // Happens when an earlier entry took this one with it, such as a parent and its child both
      // queued.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
      else
        delete o;  // assets queued for destruction are owned by the caller
    }
    m_flushing.clear();
  }
}

void World::DestroyImmediate(Object* object) {
  if (!object) return;
  // An object already queued is destroyed now all the same; its queue entry then reads as null.
  object->m_destroyRequested = true;
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyNow(*go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(*c);
}

// Runs parent before children and frees nothing. Each component gets OnDisable before OnDestroy,
// and one that never had Awake gets no OnDestroy. Clearing m_awoken first keeps a second pass from
// repeating the hook.
void World::CallDestroyHooks(GameObject& go) {
  go.m_destroyRequested = true;
  Ref<GameObject> self(&go);
  for (size_t i = 0; i < go.m_components.size() && self; ++i) {
    Component& c = *go.m_components[i];
    c.m_destroyRequested = true;
    if (c.m_hostedWork) c.m_hostedWork->StopAll();
    if (c.m_hooksEnabled) Deactivate(c);
    RemoveFromLists(c);
    if (c.m_awoken) {
      c.m_awoken = false;
      GuardHook({&c, "OnDestroy"}, [&] { c.OnDestroy(); });
    }
  }
  if (!self) return;
  // From here ForEachActive skips this whole subtree, even while the children's hooks run.
  go.m_activeInHierarchy = false;
  for (size_t i = 0; i < go.m_children.size(); ++i) CallDestroyHooks(*go.m_children[i]);
}

void World::DestroyNow(GameObject& go) {
  Ref<GameObject> self(&go);
  CallDestroyHooks(go);
  if (!self) return;
  // Detach from the owner and free the tree.
  std::vector<std::unique_ptr<GameObject>>* owner = nullptr;
  // Looked up after the hooks, which may have moved the object to another parent.
  if (go.m_parent)
    owner = &go.m_parent->m_children;
  else if (go.m_scene)
    owner = &go.m_scene->m_roots;
  // A tree that was never placed has had its hooks, but its memory stays with whoever holds it.
  if (!owner) return;
  auto it = std::find_if(owner->begin(), owner->end(), [&](const auto& p) { return p.get() == &go; });
  if (it == owner->end()) return;
  std::unique_ptr<GameObject> doomed = std::move(*it);
  // Taken out of the list before it is freed, so destructors see a list without it.
  owner->erase(it);
  doomed.reset();
}

void World::DestroyComponentNow(Component& c) {
  GameObject& go = *c.m_gameObject;
  ENGINE_ASSERT(&c != go.m_transform, "a Transform goes with its object");
  if (&c == go.m_transform) return;
  Ref<Component> self(&c);
  if (c.m_hostedWork) c.m_hostedWork->StopAll();
  if (c.m_hooksEnabled) Deactivate(c);
  RemoveFromLists(c);
  if (self && c.m_awoken) {
    c.m_awoken = false;
    GuardHook({&c, "OnDestroy"}, [&] { c.OnDestroy(); });
  }
  if (!self) return;
  // Searched only now, because hooks may have added or removed components and shifted positions.
  auto it = std::find_if(go.m_components.begin(), go.m_components.end(),
                         [&](const auto& p) { return p.get() == &c; });
  if (it != go.m_components.end()) go.m_components.erase(it);
}

// ---- finding -----------------------------------------------------------------

void World::ForEachActive(const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& go) {
    // True means carry on with the siblings; an inactive object hides its subtree but does not end
    // the walk.
    if (!go.m_activeInHierarchy) return true;
    if (!visit(go)) return false;
    for (size_t i = 0; i < go.m_children.size(); ++i)
      if (!walk(*go.m_children[i])) return false;
    return true;
  };
  // The active scene comes first, so its objects win over persistent ones in Find and FindWithTag.
  for (Scene* s : {m_active.get(), m_persistent.get()})
    for (size_t i = 0; i < s->m_roots.size(); ++i)
      if (!walk(*s->m_roots[i])) return;
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject& go) {
    if (go.name() == name) found = &go;
    return found == nullptr;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject& go) {
    if (go.tag() == tag) found = &go;
    return found == nullptr;
  });
  return found;
}

// The pointers are plain and do not follow destruction; keep a Ref to hold one beyond the next
// flush.
std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachActive([&](GameObject& go) {
    if (go.tag() == tag) out.push_back(&go);
    return true;
  });
  return out;
}

}  // namespace engine
