// Snapshots of a settled machine, for tools that explore a level by trying
// actions and going back (the solver).

#include "engine/core/HookGuard.h"
#include "engine/fsm/Fsm.h"

namespace engine {

Fsm::Snapshot Fsm::TakeSnapshot() const {
  Snapshot s;
  s.active = m_active;
  s.entry = m_entry;
  s.started = m_started;
  s.finishedSent = m_finishedSent;
  s.awaitingRestart = m_awaitingRestart;
  if (const FsmState* st = activeState())
    for (const auto& a : st->m_actions) s.finished.push_back(a->m_finished);
  s.variables.reserve(m_variables.size());
  for (size_t i = 0; i < m_variables.size(); ++i) s.variables.push_back(m_variables[i]);
  return s;
}

void Fsm::RestoreSnapshot(const Snapshot& s) {
  if (FsmState* st = activeState())
    for (auto& a : st->m_actions) GuardHook({this, "Disarm", &typeid(*a)}, [&] { a->Disarm(); });
  m_queue.clear();
  m_queueHead = 0;
  m_delayed.clear();
  m_stopPending = false;
  m_active = s.active < static_cast<int>(m_states.states.size()) ? s.active : -1;
  m_entry = s.entry;
  m_started = s.started;
  m_finishedSent = s.finishedSent;
  // A machine not started when taken whose Start has run since gets no second
  // Start: it starts when its object is switched on.
  m_awaitingRestart = s.awaitingRestart || (!s.started && m_startCalled);
  for (size_t i = 0; i < m_variables.size() && i < s.variables.size(); ++i) m_variables[i] = s.variables[i];
  FsmState* st = activeState();
  if (!st) return;
  for (size_t i = 0; i < st->m_actions.size(); ++i) {
    FsmStateAction& a = *st->m_actions[i];
    a.m_finished = i < s.finished.size() && s.finished[i];
    GuardHook({this, "Rearm", &typeid(a)}, [&] { a.Rearm(); });
  }
}

}  // namespace engine
