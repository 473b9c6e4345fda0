// Load-time checks of a machine read from content. Every message names the
// file and object (through the load context) and the state, action and
// parameter through the field path, e.g.
//   "Scenes/Room.scene.json: object 'Door': field
//    'Fsm.states[Idle].actions[1:SetIntValue].intVariable': unknown variable "digit""

#include "engine/fsm/Fsm.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmLoadScope.h"
#include "engine/reflect/LoadContext.h"

namespace engine {
namespace {

std::string StatePath(const FsmState& st) { return "Fsm.states[" + st.name() + "]"; }

std::string ActionPath(const FsmState& st, size_t i, const FsmStateAction& a) {
  return StatePath(st) + ".actions[" + std::to_string(i) + ":" + a.name() + "]";
}

}  // namespace

// Stops at the first problem. The order is declared events, start state, global transitions, then
// each state's transitions and actions. Besides checking, it attaches every action it reaches to
// this machine.
Status Fsm::ValidateLoaded(LoadContext& ctx) {
  const std::string savedField = ctx.fieldName;
  // Fail takes the path from the context, so it is swapped in for the call and put back
  // afterwards.
  auto fail = [&](std::string path, const std::string& problem) {
    ctx.fieldName = std::move(path);
    Status s = ctx.Fail(problem);
    ctx.fieldName = savedField;
    return s;
  };

  for (size_t i = 0; i < m_events.size(); ++i) {
    if (m_events[i].empty()) return fail("Fsm.events", "an event needs a name");
    // Compares with earlier entries only, so each pair is tested once and the error comes at the
    // second occurrence.
    for (size_t k = 0; k < i; ++k)
      if (m_events[k] == m_events[i]) return fail("Fsm.events", "duplicate event \"" + m_events[i] + "\"");
  }
  // An empty start state is allowed and means the first state.
  if (!m_startState.empty() && StateIndex(m_startState) < 0)
    return fail("Fsm.startState", "unknown state \"" + m_startState + "\"");

  // Both ends are names: the event must be known to the machine and the target must be one of its
  // states.
  auto checkTransition = [&](const std::string& path, const std::string& event,
                             const std::string& target) -> Status {
    if (!HasEvent(event)) return fail(path, "unknown event \"" + event + "\" (declare it in \"events\")");
    if (StateIndex(target) < 0) return fail(path, "unknown state \"" + target + "\"");
    return Status::Ok();
  };
  for (const auto& [event, target] : m_globalTransitions)
    ENGINE_TRY(checkTransition("Fsm.globalTransitions." + event, event, target));

  FsmGlobals& globals = FsmGlobals::Get();
  for (const auto& st : m_states.states) {
    for (const auto& [event, target] : st->transitions())
      ENGINE_TRY(checkTransition(StatePath(*st) + ".transitions." + event, event, target));
    for (size_t i = 0; i < st->actionCount(); ++i) {
      FsmStateAction& action = st->action(i);
      // Must precede Validate below, whose checks may ask the action for its machine, state or
      // owner.
      detail::FsmActionAccess::Attach(action, this, st.get());
      const std::string actionPath = ActionPath(*st, i, action);
      for (const detail::FsmBinding& b : action.bindings()) {
        // A binding without a recorded path is reported under its action, e.g.
        // "Fsm.states[Idle].actions[1:SetIntValue]".
        const std::string& path = b.where.empty() ? actionPath : b.where;
        const std::string& name = b.param->variableName();
        FsmVariable* v = nullptr;
        if (b.param->IsGlobal()) {
          // Globals are loaded only when a binding asks for one, so a machine with local variables
          // alone does not depend on their file.
          if (Status s = globals.EnsureLoaded(); !s.ok()) return fail(path, s.message());
          v = globals.Find(name);
          if (!v)
            return fail(path, "unknown global variable \"" + name + "\" (globals are declared in " +
                                  std::string(FsmGlobals::kResourcePath) + ".json)");
        } else {
          v = m_variables.Find(name);
          if (!v) return fail(path, "unknown variable \"" + name + "\"");
        }
        // The types must be equal: a float parameter refuses an int variable, although AssignFrom
        // could convert it. An empty b.type accepts any variable.
        if (b.type && v->type() != *b.type)
          return fail(path, "variable \"" + name + "\" is " + std::string(FsmVarTypeName(v->type())) +
                                ", the parameter takes " + std::string(FsmVarTypeName(*b.type)));
      }
      // An unset event is allowed, since SendEvent ignores it.
      for (const detail::FsmEventUse& u : action.eventUses())
        if (!u.event->IsNone() && !HasEvent(u.event->name()))
          return fail(u.where.empty() ? actionPath : u.where,
                      "unknown event \"" + u.event->name() + "\" (declare it in \"events\")");
      if (Status s = action.Validate(); !s.ok()) return fail(actionPath, s.message());
    }
  }
  return Status::Ok();
}

}  // namespace engine
