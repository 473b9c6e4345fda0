#pragma once
// What level logic changes in a scene, kept so that the scene can be put back
// to it: for every object its active flag, local placement and the enabled
// flags of its components, the state of each machine, and the global
// variables. Taken from a settled scene (nothing queued or delayed in the
// machines). Restoring creates and destroys nothing: it fails when an object
// of the snapshot is gone; objects created since are left as they are.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/fsm/Fsm.h"
#include "engine/math/Vec.h"

namespace engine {

class GameObject;
class Scene;

class SceneSnapshot {
 public:
  static SceneSnapshot Take(const Scene& scene);
  // False (and the scene partly restored) when an object of the snapshot
  // was destroyed.
  bool Restore() const;

  size_t objectCount() const { return m_objects.size(); }

 private:
  struct ObjectState {
    Ref<GameObject> object;
    bool active = true;
    Vec3 position{}, euler{}, scale{};
    std::vector<bool> enabled;  // per component, in order
  };
  struct MachineState {
    Ref<Fsm> fsm;
    Fsm::Snapshot state;
  };
  void Add(GameObject& go);

  std::vector<ObjectState> m_objects;
  std::vector<MachineState> m_machines;
  std::vector<FsmVariable> m_globals;
};

}  // namespace engine
