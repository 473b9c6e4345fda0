/*
 * Writes a value into another machine's variable, resolving the target on each Apply. Without a
 * value it returns before the lookup, silently; other failures warn once per state entry.
 */
#include "engine/fsm/actions/SetFsmVariable.h"

#include "engine/fsm/actions/FsmVariableAccess.h"

namespace engine {

void SetFsmVariable::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  fsmName = FsmString();
  variableName = FsmString();
  setValue = FsmVar();
  everyFrame = false;
}

void SetFsmVariable::Apply() {
  const FsmVariable* value = setValue.Get();
  if (!value) return;
  FsmVariable* v =
      fsmaccess::FindMachineVariable(*this, gameObject, fsmName.Value(), variableName.Value(), !m_warned);
  if (!v) {
    m_warned = true;
    return;
  }
  if (!v->AssignFrom(*value) && !m_warned) {
    m_warned = true;
    fsmaccess::WarnType(*this, *v, *value);
  }
}

void SetFsmVariable::OnEnter() {
  // Must precede the base OnEnter, which calls Apply.
  m_warned = false;
  EveryFrameAction::OnEnter();
}

}  // namespace engine
