/*
 * Copies another machine's variable into a bound one, looking it up afresh on each Apply, so a
 * target that appears later is picked up. Failures are logged at most once per state entry.
 */
#include "engine/fsm/actions/GetFsmVariable.h"

#include "engine/fsm/actions/FsmVariableAccess.h"

namespace engine {

void GetFsmVariable::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  fsmName = FsmString();
  variableName = FsmString();
  storeValue = FsmVar();
  everyFrame = false;
}

Status GetFsmVariable::Validate() const {
  if (!storeValue.UsesVariable())
    return Status::Error("storeValue must be bound to a variable ({\"var\": name})");
  return Status::Ok();
}

void GetFsmVariable::Apply() {
  FsmVariable* store = storeValue.target();
  if (!store) return;
  FsmVariable* v =
      fsmaccess::FindMachineVariable(*this, gameObject, fsmName.Value(), variableName.Value(), !m_warned);
  if (!v) {
    m_warned = true;
    return;
  }
  // The assignment is tried every time; only its warning is held back.
  if (!store->AssignFrom(*v) && !m_warned) {
    m_warned = true;
    fsmaccess::WarnType(*this, *store, *v);
  }
}

void GetFsmVariable::OnEnter() {
  // Cleared before the base OnEnter, because that already runs Apply.
  m_warned = false;
  EveryFrameAction::OnEnter();
}

}  // namespace engine
