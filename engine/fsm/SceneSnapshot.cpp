/*
 * Flattens a scene's object trees into lists, each parent ahead of its children, then writes the
 * values back in passes: placement and enabled flags, active flags, machines, globals. Objects and
 * machines are found again through their Refs, components and globals by index alone. A failure in
 * one pass skips the later ones.
 */
#include "engine/fsm/SceneSnapshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fsm/FsmGlobals.h"

namespace engine {

SceneSnapshot SceneSnapshot::Take(const Scene& scene) {
  SceneSnapshot s;
  for (GameObject* root : scene.GetRootGameObjects()) s.Add(*root);
  const FsmVariables& globals = FsmGlobals::Get().variables();
  for (size_t i = 0; i < globals.size(); ++i) s.m_globals.push_back(globals[i]);
  return s;
}

void SceneSnapshot::Add(GameObject& go) {
  ObjectState o;
  o.object = Ref<GameObject>(&go);
  o.active = go.activeSelf();
  const Transform* t = go.transform();
  o.position = t->localPosition();
  o.euler = t->localEulerAngles();
  o.scale = t->localScale();
  for (const auto& c : go.components()) {
    o.enabled.push_back(c->enabled());
    if (auto* fsm = dynamic_cast<Fsm*>(c.get())) m_machines.push_back({Ref<Fsm>(fsm), fsm->TakeSnapshot()});
  }
  m_objects.push_back(std::move(o));
  for (size_t i = 0; i < go.childCount(); ++i) Add(*go.GetChild(i));
}

bool SceneSnapshot::Restore() const {
  // Lives until the function returns, so it spans every pass and both early exits.
  Fsm::RestoreScope scope;
  for (const ObjectState& o : m_objects) {
    GameObject* go = o.object.Get();
    if (!go || go->IsDestroyRequested()) return false;
    Transform* t = go->transform();
    if (t->localPosition() != o.position) t->SetLocalPosition(o.position);
    if (t->localEulerAngles() != o.euler) t->SetLocalEulerAngles(o.euler);
    if (t->localScale() != o.scale) t->SetLocalScale(o.scale);
    const auto& components = go->components();
    // With 3 saved flags and 4 components now, the fourth keeps its current flag.
    for (size_t i = 0; i < components.size() && i < o.enabled.size(); ++i)
      if (components[i]->enabled() != o.enabled[i]) components[i]->SetEnabled(o.enabled[i]);
  }
  // Children after parents, as taken: a parent's flag first.
  for (const ObjectState& o : m_objects)
    if (o.object->activeSelf() != o.active) o.object->SetActive(o.active);
  // Follows the flag passes, so saved machine state is written after anything those setters
  // trigger.
  for (const MachineState& m : m_machines) {
    Fsm* fsm = m.fsm.Get();
    if (!fsm) return false;
    fsm->RestoreSnapshot(m.state);
  }
  const FsmVariables& globals = FsmGlobals::Get().variables();
  // Assigns into the existing variables, name and type included, so pointers to them stay valid;
  // their order must match the one at Take.
  for (size_t i = 0; i < globals.size() && i < m_globals.size(); ++i) globals[i] = m_globals[i];
  return true;
}

}  // namespace engine
