/*
 * Compares the machines with the events and state changes found in the content. CheckMachines
 * first gathers, over all files, the event names sent and heard and the states each machine is put
 * into from outside; then MachineCheck examines one machine at a time with these sets, and
 * CheckActions examines the actions. Gathering must be finished before the checks, because the
 * sender of an event may sit in a file visited after its receiver. Machines are matched by
 * address, so the content has to keep the same objects loaded throughout.
 */
#include "lockwise/lint/FsmLint.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>

#include "engine/animation/AnimationClip.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "lockwise/fsm/ILWFsmDriver.h"
#include "lockwise/fsm/LWAnimatorEventToState.h"
#include "lockwise/fsm/LWEvent.h"
#include "lockwise/fsm/LWFsmChangeState.h"
#include "lockwise/lint/AnimationLint.h"
#include "lockwise/lint/BindingLint.h"

namespace lockwise::lint {
namespace {

// The names are pooled over all machines, so a sender anywhere in the content satisfies a receiver
// in any machine.
struct EventNames {
  std::set<std::string, std::less<>> sent;   // by an action, a binding, an animation event or code
  std::set<std::string, std::less<>> heard;  // by a transition, a listener action or code
};

// Components that drive machines from code (ILWFsmDriver).
template <class Fn>
void ForEachDriver(const LintContent& content, Fn&& fn) {
  content.ForEachObject([&fn](const LoadedFile&, const engine::GameObject& go) {
    for (const auto& c : go.components())
      if (const auto* driver = dynamic_cast<const ILWFsmDriver*>(c.get())) fn(*driver);
  });
}

template <class Fn>
void ForEachAction(const engine::Fsm& fsm, Fn&& fn) {
  for (size_t s = 0; s < fsm.stateCount(); ++s)
    for (const auto& action : fsm.state(s).actions()) fn(*action);
}

// The event of a call of LWFsmBroadcastEvent.SendEvent, or "".
std::string BroadcastEvent(std::string_view function, const engine::MethodArg& arg) {
  const auto* event = std::get_if<std::string>(&arg);
  if (!event || (function != "SendEvent" && function != "LWFsmBroadcastEvent.SendEvent")) return "";
  return *event;
}

// Events sent through LWFsmBroadcastEvent by UI bindings ("this button's
// click calls ...") and by animation events.
void CollectBoundEvents(const LintContent& content, EventNames& names) {
  content.ForEachObject([&names](const LoadedFile&, const engine::GameObject& go) {
    ForEachBoundCall(
        go, [&names](const engine::TypeInfo&, const engine::FieldInfo&, const nlohmann::json& call) {
          if (call.contains("arg") && call["arg"].is_string())
            if (std::string e = BroadcastEvent(call.value("method", ""), call["arg"].get<std::string>());
                !e.empty())
              names.sent.insert(e);
        });
    ForEachClipState(go, [&names](const engine::AnimatorState& state) {
      for (const engine::AnimEvent& event : state.clip->events())
        if (std::string e = BroadcastEvent(event.function, event.arg); !e.empty()) names.sent.insert(e);
    });
  });
}

EventNames CollectEvents(const LintContent& content) {
  EventNames names;
  // Code is not visible to the walks over actions and transitions, so its names are seeded from
  // fixed lists.
  names.sent.insert(LWFsmEvent::SentByCode.begin(), LWFsmEvent::SentByCode.end());
  names.heard.insert(LWFsmEvent::HeardByCode.begin(), LWFsmEvent::HeardByCode.end());
  CollectBoundEvents(content, names);
  content.ForEachFsm([&names](const LoadedFile&, const engine::GameObject&, const engine::Fsm& fsm) {
    ForEachAction(fsm, [&names](const engine::FsmStateAction& action) {
      // An action sends what its eventUses reports, so an action that left an event out there
      // would make its receivers look unserved.
      for (const auto& use : action.eventUses())
        if (!use.event->IsNone()) names.sent.insert(use.event->name());
      // A listener takes its event without a transition, so the name has to count as heard too, or
      // declaring that event would bring a warning.
      if (const auto* listener = dynamic_cast<const LWAnimatorEventToState*>(&action))
        if (!listener->listenerEvent.IsNone() && !listener->listenerEvent.UsesVariable())
          names.heard.insert(listener->listenerEvent.constant());
    });
    for (const auto& [event, target] : fsm.m_globalTransitions) names.heard.insert(event);
    for (size_t s = 0; s < fsm.stateCount(); ++s)
      for (const auto& [event, target] : fsm.state(s).transitions()) names.heard.insert(event);
  });
  ForEachDriver(content, [&names](const ILWFsmDriver& driver) {
    driver.ForEachSentEvent(
        [&names](const engine::Fsm*, std::string_view event) { names.sent.emplace(event); });
  });
  return names;
}

// The machine and state an action moves a machine to at once:
// LWFsmChangeState, and LWAnimatorEventToState when its event comes.
struct StateChange {
  // Both pointers lead into loaded content; a null target means that the action changes no state
  // or that its reference gives no machine.
  const engine::Fsm* target = nullptr;
  const engine::FsmString* state = nullptr;
};

StateChange StateChangeOf(const engine::FsmStateAction& action) {
  if (const auto* a = dynamic_cast<const LWFsmChangeState*>(&action))
    return {a->FsmComponent.Get(), &a->StateName};
  if (const auto* a = dynamic_cast<const LWAnimatorEventToState*>(&action))
    return {a->FsmComponent.Get(), &a->StateName};
  return {};
}

using StateNames = std::set<std::string, std::less<>>;

// By machine, the states other machines (or it) move it to, or a component
// of the scene does from code (ILWFsmDriver).
std::map<const engine::Fsm*, StateNames> StatesSetFromOutside(const LintContent& content) {
  std::map<const engine::Fsm*, StateNames> states;
  content.ForEachAction([&](const LoadedFile&, const engine::GameObject&, const engine::Fsm&,
                            const engine::FsmState&, size_t, const engine::FsmStateAction& action) {
    const StateChange change = StateChangeOf(action);
    // A variable's state name is unknown before play, so it adds nothing to the set.
    if (change.target && !change.state->UsesVariable())
      states[change.target].insert(change.state->constant());
  });
  ForEachDriver(content, [&](const ILWFsmDriver& driver) {
    driver.ForEachDrivenState([&](const engine::Fsm* fsm, std::string_view state) {
      if (fsm) states[fsm].emplace(state);
    });
  });
  return states;
}

// A state change to a state its machine does not have; a listener for an
// event nothing sends.
void CheckActions(const LintContent& content, const EventNames& names, LintReport& report) {
  content.ForEachAction([&](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm&,
                            const engine::FsmState& state, size_t index,
                            const engine::FsmStateAction& action) {
    const StateChange change = StateChangeOf(action);
    if (change.target && !change.state->UsesVariable() && !change.target->FindState(change.state->constant()))
      report.Error(LintContent::ActionWhere(file, go, state, index, action),
                   "no state \"" + change.state->constant() + "\" in " + change.target->Describe());
    const auto* listener = dynamic_cast<const LWAnimatorEventToState*>(&action);
    if (listener && !listener->listenerEvent.IsNone() && !listener->listenerEvent.UsesVariable() &&
        !listener->listenerEvent.constant().empty() &&
        !names.sent.contains(listener->listenerEvent.constant()))
      report.Error(LintContent::ActionWhere(file, go, state, index, action),
                   "nothing sends event \"" + listener->listenerEvent.constant() +
                       "\" (no action, binding, animation event or code sends it)");
  });
}

// Checks one machine and reports at its place. It keeps references to the machine and the report,
// so both must outlive it; m_ctx holds the file and object name, and At sets the field before each
// message is placed.
class MachineCheck {
 public:
  MachineCheck(const LoadedFile& file, const engine::GameObject& go, const engine::Fsm& fsm,
               LintReport& report)
      : m_ctx(file.file), m_fsm(fsm), m_report(report) {
    m_ctx.objectName = go.name();
  }

  void Events(const EventNames& names) {
    // An unused declaration is a warning, while a transition below that waits for an unsent event
    // is an error.
    for (const std::string& event : m_fsm.m_events)
      if (!names.heard.contains(event))
        Warn("Fsm.events", "event \"" + event + "\" is declared but no transition of any machine takes it");
    for (size_t s = 0; s < m_fsm.stateCount(); ++s) {
      const engine::FsmState& st = m_fsm.state(s);
      // An event that this machine also has as a global transition is exempt from the sender
      // check.
      for (const auto& [event, target] : st.transitions())
        if (!names.sent.contains(event) && !m_fsm.m_globalTransitions.contains(event))
          Fail(
              "Fsm.states[" + st.name() + "].transitions." + event,
              "nothing sends event \"" + event + "\" (no action, binding, animation event or code sends it)");
    }
  }

  // Takes the set by value because it grows here: it starts as the states set from outside, gains
  // the start state and the targets of global transitions, and then follows transitions until
  // nothing is added. A transition counts as passable even when nothing sends its event; reporting
  // that is left to Events.
  void Reachability(std::set<std::string, std::less<>> reached) {
    // The first state stands in when no start state is named, so there must be at least one.
    if (m_fsm.stateCount() == 0) return;
    reached.insert(m_fsm.startState().empty() ? m_fsm.state(0).name() : m_fsm.startState());
    for (const auto& [event, target] : m_fsm.m_globalTransitions) reached.insert(target);
    // Repeats because a state may be reached from one stored after it. With states A, B, C, start
    // A and transitions A to C and C to B, the first pass adds C, skips B, then adds B at C; the
    // second follows B, finds nothing new and ends the loop.
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t s = 0; s < m_fsm.stateCount(); ++s) {
        if (!reached.contains(m_fsm.state(s).name())) continue;
        // The insert stands before grew so that it runs even when an earlier transition has
        // already set grew.
        for (const auto& [event, target] : m_fsm.state(s).transitions())
          grew = reached.insert(target).second || grew;
      }
    }
    for (size_t s = 0; s < m_fsm.stateCount(); ++s)
      if (const std::string& name = m_fsm.state(s).name(); !reached.contains(name))
        Fail("Fsm.states[" + name + "]", "state \"" + name + "\" cannot be reached from the start state");
  }

 private:
  std::string At(const std::string& field) {
    m_ctx.fieldName = field;
    return m_ctx.Where();
  }
  void Fail(const std::string& field, const std::string& message) { m_report.Error(At(field), message); }
  void Warn(const std::string& field, const std::string& message) { m_report.Warning(At(field), message); }

  engine::LoadContext m_ctx;
  const engine::Fsm& m_fsm;
  LintReport& m_report;
};

}  // namespace

void CheckMachines(const LintContent& content, LintReport& report) {
  const EventNames names = CollectEvents(content);
  const auto outside = StatesSetFromOutside(content);
  content.ForEachFsm([&](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm& fsm) {
    MachineCheck check(file, go, fsm, report);
    check.Events(names);
    const auto it = outside.find(&fsm);
    // A machine that nothing sets from outside has no entry and begins with an empty set.
    check.Reachability(it != outside.end() ? it->second : StateNames{});
  });
  CheckActions(content, names, report);
}

}  // namespace lockwise::lint
