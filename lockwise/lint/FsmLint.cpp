#include "lockwise/lint/FsmLint.h"

#include <set>
#include <string>

#include "engine/fsm/Fsm.h"
#include "engine/reflect/LoadContext.h"
#include "lockwise/fsm/ILWFsmDriver.h"
#include "lockwise/fsm/LWFsmChangeState.h"

namespace lockwise::lint {
namespace {

constexpr std::string_view kFinished = "FINISHED";

struct EventNames {
  std::set<std::string, std::less<>> sent;   // named by an action of any machine
  std::set<std::string, std::less<>> heard;  // a transition of any machine takes it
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

EventNames CollectEvents(const LintContent& content) {
  EventNames names;
  content.ForEachFsm([&names](const LoadedFile&, const engine::GameObject&, const engine::Fsm& fsm) {
    ForEachAction(fsm, [&names](const engine::FsmStateAction& action) {
      for (const auto& use : action.eventUses())
        if (!use.event->IsNone()) names.sent.insert(use.event->name());
    });
    for (const auto& [event, target] : fsm.m_globalTransitions) names.heard.insert(event);
    for (size_t s = 0; s < fsm.stateCount(); ++s)
      for (const auto& [event, target] : fsm.state(s).transitions()) names.heard.insert(event);
  });
  ForEachDriver(content, [&names](const ILWFsmDriver& driver) {
    for (std::string& event : driver.SentEvents()) names.sent.insert(std::move(event));
  });
  return names;
}

// States another machine moves this one to with LWFsmChangeState, or a
// component from code.
std::set<std::string, std::less<>> StatesSetFromOutside(const LintContent& content,
                                                        const engine::Fsm& target) {
  std::set<std::string, std::less<>> states;
  content.ForEachFsm([&](const LoadedFile&, const engine::GameObject&, const engine::Fsm& fsm) {
    ForEachAction(fsm, [&](const engine::FsmStateAction& action) {
      const auto* change = dynamic_cast<const LWFsmChangeState*>(&action);
      if (change && change->FsmComponent.Get() == &target && !change->StateName.UsesVariable())
        states.insert(change->StateName.constant());
    });
  });
  ForEachDriver(content, [&](const ILWFsmDriver& driver) {
    if (driver.DrivenFsm() != &target) return;
    for (std::string& state : driver.DrivenStates()) states.insert(std::move(state));
  });
  return states;
}

class MachineCheck {
 public:
  MachineCheck(const LoadedFile& file, const engine::GameObject& go, const engine::Fsm& fsm,
               LintReport& report)
      : m_ctx(file.file), m_fsm(fsm), m_report(report) {
    m_ctx.objectName = go.name();
  }

  void Events(const EventNames& names) {
    for (const std::string& event : m_fsm.m_events)
      if (!names.heard.contains(event))
        Warn("Fsm.events", "event \"" + event + "\" is declared but no transition of any machine takes it");
    for (size_t s = 0; s < m_fsm.stateCount(); ++s) {
      const engine::FsmState& st = m_fsm.state(s);
      for (const auto& [event, target] : st.transitions())
        if (event != kFinished && !names.sent.contains(event) && !m_fsm.m_globalTransitions.contains(event))
          Fail("Fsm.states[" + st.name() + "].transitions." + event,
               "nothing sends event \"" + event + "\" (no action of any machine names it)");
    }
  }

  void Reachability(std::set<std::string, std::less<>> reached) {
    if (m_fsm.stateCount() == 0) return;
    reached.insert(m_fsm.startState().empty() ? m_fsm.state(0).name() : m_fsm.startState());
    for (const auto& [event, target] : m_fsm.m_globalTransitions) reached.insert(target);
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t s = 0; s < m_fsm.stateCount(); ++s) {
        if (!reached.contains(m_fsm.state(s).name())) continue;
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
  content.ForEachFsm([&](const LoadedFile& file, const engine::GameObject& go, const engine::Fsm& fsm) {
    MachineCheck check(file, go, fsm, report);
    check.Events(names);
    check.Reachability(StatesSetFromOutside(content, fsm));
  });
}

}  // namespace lockwise::lint
