/*
 * Switches an object on or off through Apply, which also records the object it resolved. OnExit
 * works on that record rather than resolving again, so the opposite state goes to the object that
 * was last changed.
 */
#include "engine/fsm/actions/ActivateGameObject.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

void SetRecursively(GameObject& go, bool active) {
  go.SetActive(active);
  // Tested before every child, so the loop stops if the object goes away while it or a child is
  // being switched.
  Ref<GameObject> alive(&go);
  for (size_t i = 0; alive && i < go.childCount(); ++i) SetRecursively(*go.GetChild(i), active);
}

}  // namespace

void ActivateGameObject::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  activate = true;
  recursive = false;
  resetOnExit = false;
  everyFrame = false;
}

void ActivateGameObject::Apply() {
  const bool active = activate.Value();
  GameObject* go = Resolve(gameObject);
  m_applied = Ref<GameObject>(go);
  if (!go) return;
  if (recursive.Value())
    SetRecursively(*go, active);
  else
    go->SetActive(active);
}

void ActivateGameObject::OnEnter() {
  // Finish first: deactivating the machine's own object may stop it.
  if (!everyFrame.Value()) Finish();
  Apply();
}

void ActivateGameObject::OnExit() {
  if (!resetOnExit.Value()) return;
  GameObject* go = m_applied.Get();
  if (!go) return;
  // Both flags are read anew here, so a bound variable changed since Apply alters what is undone.
  if (recursive.Value())
    SetRecursively(*go, !activate.Value());
  else
    go->SetActive(!activate.Value());
}

}  // namespace engine
