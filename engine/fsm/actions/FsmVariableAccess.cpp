/*
 * Resolves a variable in steps, object, then machine, then variable, and stops at the first that
 * is missing with a warning naming that step. Callers that run every frame pass warn as false
 * after the first failure to keep the log readable.
 */
#include "engine/fsm/actions/FsmVariableAccess.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"

namespace engine::fsmaccess {

FsmVariable* FindMachineVariable(const FsmStateAction& action, const FsmOwnerDefault& target,
                                 std::string_view fsmName, std::string_view variable, bool warn) {
  // The action may have no machine, in which case its name alone identifies it in the log.
  const std::string who = action.Fsm() ? action.Fsm()->Describe() + ": " + action.name() : action.name();
  GameObject* go = action.Resolve(target);
  if (!go) {
    if (warn) log::Warn(who + ": no target object");
    return nullptr;
  }
  Fsm* fsm = Fsm::FindOn(*go, fsmName);
  if (!fsm) {
    if (warn) log::Warn(who + ": no machine '" + std::string(fsmName) + "' on '" + go->name() + "'");
    return nullptr;
  }
  FsmVariable* v = fsm->FindVariable(variable);
  if (!v && warn)
    log::Warn(who + ": " + fsm->Describe() + " has no variable '" + std::string(variable) + "'");
  return v;
}

// Logs without any limit of its own; callers decide how often. The destination comes first, the
// source second.
void WarnType(const FsmStateAction& action, const FsmVariable& to, const FsmVariable& from) {
  const std::string who = action.Fsm() ? action.Fsm()->Describe() + ": " + action.name() : action.name();
  log::Warn(who + ": cannot store a " + std::string(FsmVarTypeName(from.type())) + " in " +
            std::string(FsmVarTypeName(to.type())) + " variable '" + to.name() + "'");
}

}  // namespace engine::fsmaccess
