// Event delivery, the queue of a busy machine, state changes and delayed events.

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Fsm::SendEvent(std::string_view event) { SendEvent(FsmEventId::Intern(event)); }

void Fsm::SendEvent(FsmEventId event) {
  if (!event) return;
  QueueItem item;
  item.event = event;
  Deliver(item);
}

// Sorts an item three ways: kept for the start, queued behind the running pass, or processed at
// once in a pass of its own.
void Fsm::Deliver(const QueueItem& item) {
  if (!m_started) {
    // Enabled but not started yet (its Start comes this frame): handled once
    // the start state is entered. A disabled machine ignores it.
    if (isActiveAndEnabled() && !m_awaitingRestart) m_queue.push_back(item);
    return;
  }
  // A paused machine (restartOnEnable off) is still started while disabled, so it needs this
  // separate check to ignore events.
  if (!isActiveAndEnabled() && item.kind == QueueItem::Kind::Event) return;
  if (m_busy > 0) {
    m_queue.push_back(item);
    return;
  }
  Pass pass(*this);
  Process(item);
}

void Fsm::Process(const QueueItem& item) {
  switch (item.kind) {
    case QueueItem::Kind::Event:
      // Ordinary events carry entry 0, which no state entry uses since m_entry is raised before
      // the first one. If FINISHED was queued in entry 4 and an earlier queued event moved the
      // machine on to entry 5, 4 != 5 and it is dropped.
      if (item.entry != 0 && item.entry != m_entry) return;  // FINISHED of a state since left
      HandleEvent(item.event);
      return;
    case QueueItem::Kind::Switch:
      if (m_started) Transition(item.state);
      return;
    case QueueItem::Kind::Restart:
      // Stopping empties the queue, so items queued behind the restart are dropped with it.
      StopMachine(true);
      m_awaitingRestart = false;
      StartMachine();
      return;
  }
}

// Called when the outermost pass ends. Raising m_busy again makes everything sent by the handlers
// join the end of this queue; otherwise each delivery would open a pass and drain recursively.
void Fsm::Drain() {
  ++m_busy;
  size_t handled = 0;
  while (m_queueHead < m_queue.size() && m_started && !m_stopPending) {
    // Copied, because Process may push to m_queue and reallocate it, or clear it.
    const QueueItem item = m_queue[m_queueHead++];
    // The first 1000 items are processed; the 1001st triggers the error and is dropped with the
    // rest.
    if (++handled > kMaxQueuedPerPass) {
      log::Error(Describe() + ": more than " + std::to_string(kMaxQueuedPerPass) +
                 " queued events in one pass (an event loop?); the rest are dropped");
      break;
    }
    Process(item);
  }
  --m_busy;
  // A machine that has not started keeps what it was sent for its start.
  if (m_started || m_stopPending) {
    m_queue.clear();
    m_queueHead = 0;
  }
  if (m_stopPending) {
    m_stopPending = false;
    // Runs the stop that OnDisable postponed.
    if (!isActiveAndEnabled()) StopMachine(!IsDestroyRequested());
  }
}

// Callers hold a pass open. m_started is set before entering so that Deliver queues events from
// OnEnter. A machine without states counts as started but has no active state.
void Fsm::StartMachine() {
  m_started = true;
  m_awaitingRestart = false;
  if (m_states.states.empty()) return;
  int index = m_startState.empty() ? 0 : StateIndex(m_startState);
  if (index < 0) {
    log::Error(Describe() + ": unknown start state '" + m_startState + "'; starting in the first state");
    index = 0;
  }
  EnterState(index);
}

// m_started stays true during the exit hooks, so what they send lands in the queue and is cleared
// below. m_busy is raised by hand because a Pass would drain that queue. Afterwards
// m_awaitingRestart makes Deliver ignore events and lets OnEnable start the machine again.
void Fsm::StopMachine(bool runExitHooks) {
  if (runExitHooks && m_active >= 0) {
    ++m_busy;  // events the exit hooks send to this machine are dropped below
    ExitActive();
    --m_busy;
  }
  m_active = -1;
  m_started = false;
  m_awaitingRestart = true;
  m_queue.clear();
  m_queueHead = 0;
  m_delayed.clear();
}

void Fsm::EnterState(int index) {
  m_active = index;
  // A new number for each entry, even into the same state, tells an outdated FINISHED from a
  // current one.
  ++m_entry;
  m_finishedSent = false;
  FsmState& st = *m_states.states[static_cast<size_t>(index)];
  for (auto& a : st.m_actions) a->m_finished = false;
  for (size_t i = 0; i < st.m_actions.size(); ++i) {
    FsmStateAction& a = *st.m_actions[i];
    GuardHook({this, "OnEnter", &typeid(a)}, [&] { a.OnEnter(); });
  }
  // A state with no actions, or whose actions all finished in OnEnter, sends FINISHED right away.
  CheckFinished();
}

// Runs OnExit on finished actions too, unlike updates and events, which skip them.
void Fsm::ExitActive() {
  if (m_active < 0) return;
  FsmState& st = *m_states.states[static_cast<size_t>(m_active)];
  for (size_t i = 0; i < st.m_actions.size(); ++i) {
    FsmStateAction& a = *st.m_actions[i];
    GuardHook({this, "OnExit", &typeid(a)}, [&] { a.OnExit(); });
  }
}

void Fsm::Transition(int index) {
  ExitActive();
  EnterState(index);
}

void Fsm::HandleEvent(FsmEventId event) {
  if (m_active < 0) return;
  FsmState& st = *m_states.states[static_cast<size_t>(m_active)];
  bool consumed = false;
  for (size_t i = 0; i < st.m_actions.size(); ++i) {
    FsmStateAction& a = *st.m_actions[i];
    if (a.m_finished) continue;
    // OnEvent stands before the || so that every unfinished action sees the event, even after
    // another has consumed it.
    GuardHook({this, "OnEvent", &typeid(a)}, [&] { consumed = a.OnEvent(event) || consumed; });
  }
  // Comes before any transition, so a FINISHED queued here carries the current entry number. If
  // the event then changes the state, that FINISHED no longer matches and is dropped.
  CheckFinished();
  if (consumed) return;
  int target = st.TransitionTarget(event);
  // Global transitions are searched only when the state has none of its own for this event.
  if (target < 0)
    for (const auto& [e, t] : m_globalResolved)
      if (e == event) {
        target = t;
        break;
      }
  if (target >= 0) Transition(target);
}

// m_finishedSent limits FINISHED to one per state entry. Inside a pass it is queued behind the
// events already waiting.
void Fsm::CheckFinished() {
  if (m_active < 0 || m_finishedSent) return;
  const FsmState& st = *m_states.states[static_cast<size_t>(m_active)];
  for (const auto& a : st.m_actions)
    if (!a->m_finished) return;
  m_finishedSent = true;
  QueueItem item;
  item.event = FsmEventId::Finished();
  item.entry = m_entry;
  Deliver(item);
}

// Covers actions that finish outside a pass, where nothing else would run the check. A finish from
// a state that is not active is ignored.
void Fsm::NotifyFinished(FsmStateAction& action) {
  // Inside a pass the check runs when the pass ends, after the events the
  // action sent with its finish.
  if (m_busy > 0 || !m_started || !action.m_state || action.m_state->m_index != m_active) return;
  CheckFinished();
}

// ---- Targets and delays.

FsmDelayedId Fsm::SendEventTo(const FsmEventTarget& target, FsmEventId event, float delay) {
  if (!event) return 0;
  if (delay > 0) {
    // Ids start at 1, which leaves 0 to mean that the event was sent at once.
    const FsmDelayedId id = m_nextDelayedId++;
    m_delayed.push_back({id, target, event, delay});
    return id;
  }
  DeliverToTarget(target, event);
  return 0;
}

bool Fsm::IsDelayedPending(FsmDelayedId id) const {
  if (id == 0) return false;
  for (const Delayed& d : m_delayed)
    if (d.id == id) return true;
  return false;
}

void Fsm::CancelDelayed(FsmDelayedId id) {
  std::erase_if(m_delayed, [id](const Delayed& d) { return d.id == id; });
}

void Fsm::TickDelayed() {
  const float dt = Time::deltaTime();
  // All entries age before the first is sent, so one added by a handler does not lose this frame's
  // time. A 0.5 s delay with 0.25 s frames reaches 0 on the second tick and is sent; the small
  // tolerance below absorbs float rounding.
  for (Delayed& d : m_delayed) d.remaining -= dt;
  // Sending may add delayed events (not due this frame) or stop the machine.
  for (size_t i = 0; i < m_delayed.size();) {
    if (m_delayed[i].remaining > 1e-5f) {
      ++i;
      continue;
    }
    // Taken out of the list before sending, because a handler may add or cancel entries, or clear
    // the list by stopping the machine. The index stays put, as the next entry has moved into this
    // slot.
    Delayed due = std::move(m_delayed[i]);
    m_delayed.erase(m_delayed.begin() + static_cast<std::ptrdiff_t>(i));
    DeliverToTarget(due.target, due.event);
  }
}

void Fsm::DeliverToTarget(const FsmEventTarget& target, FsmEventId event) {
  using Kind = FsmEventTarget::Kind;
  switch (target.target) {
    case Kind::Self:
      SendEvent(event);
      return;
    case Kind::FsmComponent:
      if (Fsm* f = target.fsmComponent.Get()) f->SendEvent(event);
      return;
    case Kind::GameObjectFsm: {
      GameObject* go = target.gameObject.Resolve(gameObject());
      if (!go) return;
      if (Fsm* f = FindOn(*go, target.fsmName.Value())) {
        f->SendEvent(event);
      } else {
        log::Warn(Describe() + ": no machine '" + target.fsmName.Value() + "' on '" + go->name() +
                  "' for event '" + event.name() + "'");
      }
      return;
    }
    case Kind::GameObject: {
      GameObject* go = target.gameObject.Resolve(gameObject());
      if (go) DeliverToObject(*go, event, target.sendToChildren.Value(), target.excludeSelf.Value());
      return;
    }
    case Kind::Broadcast: {
      const bool excludeSelf = target.excludeSelf.Value();
      // Machines created by a handler during the broadcast do not receive it, and destroyed ones
      // are skipped as null slots.
      ForEachRunning([&](Fsm& f) {
        if (!(excludeSelf && &f == this)) f.SendEvent(event);
      });
      return;
    }
  }
}

// Reaches the object's own machines first, then each child's subtree depth first. The reference is
// tested again before every step, since a handler may destroy the object.
void Fsm::DeliverToObject(GameObject& go, FsmEventId event, bool children, bool excludeSelf) {
  Ref<GameObject> alive(&go);
  // Handlers may add components or children: index, never iterators.
  for (size_t i = 0; alive && i < go.components().size(); ++i)
    if (auto* f = dynamic_cast<Fsm*>(go.components()[i].get()))
      if (!(excludeSelf && f == this)) f->SendEvent(event);
  if (!children) return;
  for (size_t i = 0; alive && i < go.childCount(); ++i)
    DeliverToObject(*go.GetChild(i), event, true, excludeSelf);
}

}  // namespace engine
