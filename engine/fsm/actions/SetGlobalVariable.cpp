/*
 * Assigns to a declared global, never creating one. Validate catches unknown names and unsuitable
 * constants at load; Apply repeats the lookup at run time, when names and values may come from
 * variables, and warns at most once per state entry.
 */
#include "engine/fsm/actions/SetGlobalVariable.h"

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/log/Log.h"

namespace engine {

void SetGlobalVariable::Reset() {
  variableName = FsmString();
  value = FsmVar();
  everyFrame = false;
}

Status SetGlobalVariable::Validate() const {
  if (variableName.UsesVariable()) return Status::Ok();  // known only when it runs
  // The globals must be loaded before the lookup, or declared names would not be found.
  ENGINE_TRY(FsmGlobals::Get().EnsureLoaded());
  FsmVariable* g = FsmGlobals::Get().Find(variableName.Value());
  if (!g)
    return Status::Error("unknown global variable \"" + variableName.Value() +
                         "\" (globals are declared in " + std::string(FsmGlobals::kResourcePath) + ".json)");
  if (value.mode() == FsmParamBase::Mode::Constant) {
    // The assignment is tried on a copy, so checking leaves the global's value alone while using
    // the same conversion rules as Apply.
    FsmVariable probe = *g;
    if (!probe.AssignFrom(*value.Get()))
      return Status::Error("global \"" + g->name() + "\" is " + std::string(FsmVarTypeName(g->type())) +
                           "; the value is " + std::string(FsmVarTypeName(value.Get()->type())));
  }
  return Status::Ok();
}

void SetGlobalVariable::Apply() {
  const FsmVariable* v = value.Get();
  if (!v) return;
  FsmVariable* g = FsmGlobals::Get().Find(variableName.Value());
  // A missing global and a failed assignment both fall through to the one warning below.
  if (g && g->AssignFrom(*v)) return;
  if (m_warned) return;
  m_warned = true;
  log::Warn(Fsm()->Describe() + ": SetGlobalVariable: " +
            (g ? "cannot store a " + std::string(FsmVarTypeName(v->type())) + " in global '" + g->name() + "'"
               : "unknown global '" + variableName.Value() + "'"));
}

void SetGlobalVariable::OnEnter() {
  m_warned = false;
  EveryFrameAction::OnEnter();
}

}  // namespace engine
