#pragma once
// The running world: the active scene, the persistent scene, the lists of
// components that receive per-frame hooks, and the deferred destroy queue.
//
// Lists are walked with a lock: components enabled or disabled during a walk
// are added or removed after it, never in the middle.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Scene;

class World {
 public:
  static World& Get();

  // Destroys every object in every scene (tests and shutdown).
  void Reset();

  Scene* activeScene() const { return m_active.get(); }
  Scene* persistentScene() const { return m_persistent.get(); }

  // Replaces the active scene by an empty one named `name`, destroying every
  // object that is not persistent, and returns the new scene. Used by loaders.
  Scene* BeginSceneReplace(std::string name);
  // Fires the active-scene-changed listeners with the old and new scene names.
  void FinishSceneReplace(const std::string& previousName);

  using SceneChangedListener = std::function<void(const std::string& from, Scene& to)>;
  int AddSceneChangedListener(SceneChangedListener listener);
  void RemoveSceneChangedListener(int id);

  // Places a built object tree at the root of a scene and runs its hooks.
  GameObject* AddRoot(std::unique_ptr<GameObject> root, Scene* scene = nullptr);
  void DontDestroyOnLoad(GameObject* go);

  // Queues destruction for the end of the frame's update phases.
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);
  void FlushDestroyed();
  size_t pendingDestroyCount() const { return m_destroyQueue.size(); }

  // Per-frame phases.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // Finding objects among active objects of all loaded scenes.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActive([&](GameObject& go) {
      if (!found) found = go.template GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Visits active objects depth-first; stop by returning false.
  void ForEachActive(const std::function<bool(GameObject&)>& visit) const;

  // Calls fn on every component that currently receives hooks.
  void ForEachLive(const std::function<void(Component&)>& fn);
  void PrefetchAhead(size_t i) const;

  // Hook plumbing used by GameObject and Component.
  void RefreshActive(GameObject& go);
  void RefreshComponent(Component& c);

 private:
  World();
  struct UpdateList;

  void Activate(Component& c);
  friend class Object;
  void Deactivate(Component& c);
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void CallDestroyHooks(GameObject& go);
  void RemoveFromLists(Component& c);
  void MergePending();
  void InsertLive(Component& c);
  // Walks the live list calling `Update` or `LateUpdate`.
  template <bool Late>
  void RunUpdatePhase();

  // An entry of the live list: the sort key is kept beside the pointer so
  // that finding an entry never touches the components. A removed entry
  // keeps its key with a null pointer until the list is compacted; the two
  // flags skip components whose hook is the empty one.
  struct LiveEntry {
    Component* component;
    uint64_t creation;
    int order;
    bool noUpdate;
    bool noLateUpdate;
  };
  static bool EntryBefore(const LiveEntry& a, const LiveEntry& b) {
    return a.order != b.order ? a.order < b.order : a.creation < b.creation;
  }
  std::vector<LiveEntry>::iterator FindEntry(const Component& c);

  std::unique_ptr<Scene> m_active;
  std::unique_ptr<Scene> m_persistent;
  int m_nextSceneHandle = 1;
  std::vector<std::pair<int, SceneChangedListener>> m_sceneListeners;
  int m_nextListenerId = 1;

  std::vector<LiveEntry> m_live;          // enabled and active, sorted by order
  std::vector<Ref<Component>> m_toAdd;    // enabled during a walk
  std::vector<Ref<Component>> m_toStart;  // awaiting Start
  std::vector<Ref<Component>> m_startBatch;
  int m_walking = 0;         // walks in progress (a hook may start another)
  bool m_liveDirty = false;  // null entries to compact
  std::vector<Ref<Object>> m_destroyQueue;
  std::vector<Ref<Object>> m_flushing;
};

}  // namespace engine
