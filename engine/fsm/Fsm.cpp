/*
 * Builds a state machine, turns its names into indices and pointers, and drives it from the
 * component hooks. State, event and variable names stay plain strings until Prepare resolves them,
 * so preparation has to come before the first state is entered. The hooks and SwitchState open a
 * Pass around work that may call user code; requests arriving while m_busy is above zero go into
 * m_queue, and the outermost Pass drains it as it closes. All machines share one static registry,
 * which ForEachRunning walks by index.
 */
#include "engine/fsm/Fsm.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/log/Log.h"

namespace engine {

// Appending keeps the registry in creation order. A walk in progress tolerates it, because
// ForEachRunning uses indices and fixed its count beforehand.
Fsm::Fsm() {
  Registry().push_back(this);
  m_queue.reserve(8);
  m_delayed.reserve(4);
}

Fsm::~Fsm() {
  std::vector<Fsm*>& all = Registry();
  auto it = std::find(all.begin(), all.end(), this);
  if (it == all.end()) return;
  // During a walk the slot is only nulled: erasing slot 1 while the walk stands at slot 2 would
  // move slot 3 into 2 and skip it, and would leave the fixed count past the end.
  if (s_registryWalks > 0)
    *it = nullptr;
  else
    all.erase(it);
}

std::vector<Fsm*>& Fsm::Registry() {
  static std::vector<Fsm*> all;
  return all;
}

// Shifts slots, so it must not run while a walk is open; the outermost ForEachRunning calls it on
// its way out.
void Fsm::CompactRegistry() { std::erase(Registry(), nullptr); }

std::string Fsm::Describe() const {
  std::string s = "Fsm '" + m_fsmName + "'";
  if (GameObject* go = gameObject()) s += " on '" + go->name() + "'";
  return s;
}

// ---- Building.

FsmState& Fsm::AddState(std::string name) {
  m_states.states.push_back(std::make_unique<FsmState>(std::move(name)));
  return *m_states.states.back();
}

void Fsm::AddEvent(std::string name) {
  // Adding a declared name again does nothing, and the same goes for the finished event, which
  // HasEvent reports as always present.
  if (!HasEvent(name)) m_events.push_back(std::move(name));
}

FsmVariable* Fsm::AddVariable(std::string name, FsmVarType type) {
  return m_variables.Add(std::move(name), type);
}

void Fsm::SetGlobalTransition(std::string event, std::string toState) {
  // One target per event: a second call replaces the first. The state name is not checked until
  // Prepare.
  m_globalTransitions[std::move(event)] = std::move(toState);
}

FsmState* Fsm::FindState(std::string_view name) const {
  const int i = StateIndex(name);
  return i < 0 ? nullptr : m_states.states[static_cast<size_t>(i)].get();
}

// Linear search in which the first of several equal names wins. The index doubles as the state's
// identity in resolved transitions and in m_active.
int Fsm::StateIndex(std::string_view name) const {
  for (size_t i = 0; i < m_states.states.size(); ++i)
    if (m_states.states[i]->name() == name) return static_cast<int>(i);
  return -1;
}

bool Fsm::HasEvent(std::string_view name) const {
  if (name == FsmEventId::Finished().name()) return true;
  return std::find(m_events.begin(), m_events.end(), name) != m_events.end();
}

// ---- Preparing.

namespace {

// Content checked at load never gets here; machines built in code can.
void WarnBinding(const Fsm& fsm, const FsmState& state, const FsmStateAction& action,
                 const detail::FsmBinding& b, const std::string& problem) {
  std::string where = b.where.empty() ? std::string() : " (" + b.where + ")";
  log::Error(fsm.Describe() + ": state '" + state.name() + "': action " + action.name() + ": " + problem +
             where);
}

}  // namespace

// Can be repeated: resolved lists are rebuilt from the names each time, and m_awoken keeps actions
// from waking twice. With states Idle and Open, a transition to "Open" resolves to index 1; one to
// an unknown state is logged and left out, and the rest still resolve.
void Fsm::Prepare() {
  // A broken globals file fails the load of machines that bind globals.
  (void)FsmGlobals::Get().EnsureLoaded();
  auto& states = m_states.states;
  for (size_t i = 0; i < states.size(); ++i) {
    FsmState& st = *states[i];
    st.m_index = static_cast<int>(i);
    st.m_resolved.clear();
    for (const auto& [event, target] : st.m_transitions) {
      const int t = StateIndex(target);
      if (t < 0) {
        log::Error(Describe() + ": state '" + st.name() + "': transition to unknown state '" + target + "'");
        continue;
      }
      st.m_resolved.emplace_back(FsmEventId::Intern(event), t);
    }
  }
  m_globalResolved.clear();
  for (const auto& [event, target] : m_globalTransitions) {
    const int t = StateIndex(target);
    if (t < 0) {
      log::Error(Describe() + ": global transition to unknown state '" + target + "'");
      continue;
    }
    m_globalResolved.emplace_back(FsmEventId::Intern(event), t);
  }

  FsmGlobals& globals = FsmGlobals::Get();
  for (auto& st : states) {
    for (auto& action : st->m_actions) {
      action->m_fsm = this;
      action->m_state = st.get();
      for (const detail::FsmBinding& b : action->m_bindings) {
        FsmVariable* v = b.param->IsGlobal() ? globals.Find(b.param->variableName())
                                             : m_variables.Find(b.param->variableName());
        if (!v) {
          WarnBinding(*this, *st, *action, b,
                      std::string(b.param->IsGlobal() ? "unknown global variable '" : "unknown variable '") +
                          b.param->variableName() + "'");
        } else if (b.type && v->type() != *b.type) {
          WarnBinding(*this, *st, *action, b,
                      "variable '" + v->name() + "' is " + std::string(FsmVarTypeName(v->type())) +
                          ", the parameter takes " + std::string(FsmVarTypeName(*b.type)));
          // A variable of the wrong type is treated like a missing one: the parameter resolves to
          // null.
          v = nullptr;
        }
        b.param->ResolveTo(v);
      }
    }
  }
  m_prepared = true;
  // Waking may run code that sends events or reads the machine: do it last.
  for (auto& st : states)
    for (auto& action : st->m_actions)
      if (!action->m_awoken) {
        // Set before the call, so a Prepare reached from inside Awake does not wake the same
        // action again.
        action->m_awoken = true;
        GuardHook({this, "Awake", &typeid(*action)}, [&] { action->Awake(); });
      }
}

// ---- Component hooks.

void Fsm::Awake() { Prepare(); }

void Fsm::Start() {
  m_startCalled = true;
  // Picks up states, actions and variables added in code since Awake.
  Prepare();
  if (m_started) return;
  Pass pass(*this);
  StartMachine();
}

void Fsm::OnEnable() {
  if (s_restoring > 0) return;
  if (m_stopPending) {
    // Disabled and enabled again inside one of our passes.
    m_stopPending = false;
    QueueItem restart;
    restart.kind = QueueItem::Kind::Restart;
    // Starting here would run enter hooks inside the pass that is still open, so the restart waits
    // its turn in the queue.
    m_queue.push_back(restart);
    return;
  }
  // False on the very first enable, which leaves the first entry to Start.
  if (m_awaitingRestart && !m_started) {
    m_awaitingRestart = false;
    Pass pass(*this);
    StartMachine();
  }
}

void Fsm::OnDisable() {
  if (s_restoring > 0) return;
  if (!m_started) {
    m_queue.clear();
    // The head is an index into m_queue, so the two are reset together.
    m_queueHead = 0;
    return;
  }
  if (!m_restartOnEnable) return;  // paused: continues where it was
  // The active state's actions may be on the call stack, so the stop is put off. Enabling again
  // before the pass ends turns it into a restart.
  if (m_busy > 0) {
    m_stopPending = true;
    return;
  }
  StopMachine(!IsDestroyRequested());
}

void Fsm::Update() {
  if (!m_started) return;
  if (!m_delayed.empty()) TickDelayed();
  // Checked again because a delayed event may have stopped the machine or left it without an
  // active state.
  if (!m_started || m_active < 0) return;
  Pass pass(*this);
  // The reference holds for the whole loop: a SwitchState made by an action is queued while the
  // pass is open.
  FsmState& st = *m_states.states[static_cast<size_t>(m_active)];
  for (size_t i = 0; i < st.m_actions.size(); ++i) {
    FsmStateAction& a = *st.m_actions[i];
    if (!a.m_finished) GuardHook({this, "OnUpdate", &typeid(a)}, [&] { a.OnUpdate(); });
  }
  CheckFinished();
}

// ---- Queries and operations.

FsmState* Fsm::activeState() const {
  return m_active < 0 ? nullptr : m_states.states[static_cast<size_t>(m_active)].get();
}

std::string_view Fsm::activeStateName() const {
  const FsmState* s = activeState();
  return s ? std::string_view(s->name()) : std::string_view();
}

bool Fsm::SetStartState(std::string_view state) {
  if (m_started || StateIndex(state) < 0) return false;
  m_startState = std::string(state);
  return true;
}

bool Fsm::SwitchState(std::string_view state) {
  const int index = StateIndex(state);
  if (index < 0) {
    log::Warn(Describe() + ": cannot switch to unknown state '" + std::string(state) + "'");
    return false;
  }
  if (!m_started) {
    log::Warn(Describe() + ": cannot switch to '" + std::string(state) + "' before the machine started");
    return false;
  }
  QueueItem item;
  item.kind = QueueItem::Kind::Switch;
  // Stores the index rather than the name, so a queued switch needs no second lookup.
  item.state = index;
  if (m_busy > 0) {
    m_queue.push_back(item);
    // True here means accepted; the state is entered only after the current pass.
    return true;
  }
  // Keeps the machine busy during Process, so what its hooks request is queued, then drained
  // before the caller gets its result.
  Pass pass(*this);
  Process(item);
  return true;
}

Fsm* Fsm::FindOn(const GameObject& go, std::string_view fsmName) {
  for (const auto& c : go.components())
    if (auto* f = dynamic_cast<Fsm*>(c.get()))
      if (fsmName.empty() || f->m_fsmName == fsmName) return f;
  return nullptr;
}

}  // namespace engine
