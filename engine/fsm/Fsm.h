#pragma once
// A finite-state machine on a scene object (component "Fsm"). Content form
// (scene and prefab files):
//
//   { "type": "Fsm", "name": "Lock", "startState": "Idle", "restartOnEnable": true,
//     "variables": [ { "name": "digit", "type": "int", "value": 0 } ],
//     "events": [ "CLICK", "OPEN" ],
//     "states": [ { "name": "Idle",
//                   "actions": [ { "type": "IntAdd", "intVariable": { "var": "digit" }, "add": 1 } ],
//                   "transitions": { "FINISHED": "Open" } } ],
//     "globalTransitions": { "OPEN": "Open" } }
//
// Running: the machine prepares its actions when it wakes, enters its start
// state in Start (first frame) and updates the active state's actions in
// Update. An event goes first to the active state's unfinished actions (any
// of them may consume it), then to the state's own transition on it, then to
// a global transition on it.
//
// Re-entrancy: events and state switches that reach a machine while it is
// inside one of its own passes (entering, updating, handling an event) are
// queued and handled, in order, right after that pass; a handler never runs
// inside another. More than kMaxQueuedPerPass queued items in one pass are
// reported as an event loop and dropped.
//
// Disabling: a machine whose restartOnEnable is set (the default) leaves its
// state (exit hooks run) when disabled, drops queued and delayed events, and
// enters its start state again when re-enabled; otherwise it pauses and
// continues where it was. A disabled machine ignores events. A destroyed
// machine does not run exit hooks.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fsm/FsmEventId.h"
#include "engine/fsm/FsmParams.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmVariables.h"

namespace engine {

class LoadContext;

using FsmDelayedId = uint64_t;

class Fsm : public Component {
 public:
  static constexpr size_t kMaxQueuedPerPass = 1000;

  Fsm();
  ~Fsm() override;

  // Content fields (registered; see the header comment for the JSON form).
  std::string m_fsmName;
  std::string m_startState;  // empty: the first state
  bool m_restartOnEnable = true;
  FsmVariables m_variables;
  std::vector<std::string> m_events;
  FsmStateList m_states;
  std::map<std::string, std::string> m_globalTransitions;  // event -> state

  const std::string& fsmName() const { return m_fsmName; }
  void SetFsmName(std::string name) { m_fsmName = std::move(name); }

  // ---- Building in code (before the machine starts).
  FsmState& AddState(std::string name);
  void AddEvent(std::string name);
  FsmVariable* AddVariable(std::string name, FsmVarType type);
  void SetGlobalTransition(std::string event, std::string toState);

  FsmState* FindState(std::string_view name) const;
  size_t stateCount() const { return m_states.states.size(); }
  FsmState& state(size_t i) const { return *m_states.states[i]; }
  bool HasEvent(std::string_view name) const;

  // Resolves transitions and parameter bindings and wakes new actions. The
  // machine does this when it wakes and again when it starts.
  void Prepare();

  // ---- Running.
  bool started() const { return m_started; }
  FsmState* activeState() const;
  // Empty when no state is active.
  std::string_view activeStateName() const;

  // The state the machine will start in. Only before it started; false when
  // it started or there is no such state.
  bool SetStartState(std::string_view state);
  const std::string& startState() const { return m_startState; }

  bool restartOnEnable() const { return m_restartOnEnable; }
  void SetRestartOnEnable(bool restart) { m_restartOnEnable = restart; }

  // Leaves the active state and enters `state` (also when it is the active
  // one). At once, or right after the current pass when called from inside
  // this machine. False (and a warning) when the machine has not started or
  // there is no such state.
  bool SwitchState(std::string_view state);

  // Sends a named event to this machine.
  void SendEvent(std::string_view event);
  void SendEvent(FsmEventId event);
  // Sends an event from this machine to a target resolved from this machine's
  // object. With delay > 0 it is sent after that many game seconds counted
  // while this machine runs; returns an id for IsDelayedPending (0 if sent now).
  FsmDelayedId SendEventTo(const FsmEventTarget& target, FsmEventId event, float delay = 0);
  bool IsDelayedPending(FsmDelayedId id) const;
  void CancelDelayed(FsmDelayedId id);
  size_t delayedCount() const { return m_delayed.size(); }

  // ---- Variables.
  FsmVariable* FindVariable(std::string_view name) const { return m_variables.Find(name); }
  FsmVariable* FindVariable(std::string_view name, FsmVarType type) const {
    return m_variables.Find(name, type);
  }

  // ---- Finding machines.
  // The machine named `fsmName` on `go` (empty: its first machine).
  static Fsm* FindOn(const GameObject& go, std::string_view fsmName);
  // Calls fn on every machine that is awake and enabled, in creation order.
  template <class Fn>
  static void ForEachRunning(Fn&& fn);

  // Checks a loaded machine: unique names, known states, declared events,
  // parameter bindings and each action's own checks. Run by the loader.
  Status ValidateLoaded(LoadContext& ctx);

  // "Fsm 'Lock' on 'Door'", for messages.
  std::string Describe() const;

  // ---- Snapshots of a settled machine (no queued or delayed events): the
  // active state, which of its actions finished, and the variables. Restoring
  // runs no enter or exit hooks: the actions of the state left drop what they
  // hold (FsmStateAction::Disarm) and those of the state restored take it up
  // again (Rearm).
  struct Snapshot {
    int active = -1;
    uint32_t entry = 0;
    bool started = false;
    bool finishedSent = false;
    bool awaitingRestart = false;
    std::vector<bool> finished;  // the active state's actions
    std::vector<FsmVariable> variables;
  };
  Snapshot TakeSnapshot() const;
  void RestoreSnapshot(const Snapshot& snapshot);
  // While a restore scope is open, enabling and disabling objects neither
  // starts nor stops machines: the restore sets their state itself.
  class RestoreScope {
   public:
    RestoreScope() { ++s_restoring; }
    ~RestoreScope() { --s_restoring; }
    RestoreScope(const RestoreScope&) = delete;
    RestoreScope& operator=(const RestoreScope&) = delete;
  };

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend class FsmStateAction;
  struct QueueItem {
    enum class Kind : uint8_t { Event, Switch, Restart };
    Kind kind = Kind::Event;
    FsmEventId event;
    int state = -1;
    uint32_t entry = 0;  // FINISHED: the state entry it belongs to
  };
  struct Delayed {
    FsmDelayedId id = 0;
    FsmEventTarget target;
    FsmEventId event;
    float remaining = 0;
  };
  // Marks the machine busy; the outermost pass drains the queue as it ends.
  class Pass {
   public:
    explicit Pass(Fsm& fsm) : m_fsm(fsm) { ++fsm.m_busy; }
    ~Pass() {
      if (--m_fsm.m_busy == 0) m_fsm.Drain();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

   private:
    Fsm& m_fsm;
  };

  int StateIndex(std::string_view name) const;
  void Deliver(const QueueItem& item);
  void Process(const QueueItem& item);
  void Drain();
  void StartMachine();
  void StopMachine(bool runExitHooks);
  void EnterState(int index);
  void ExitActive();
  void Transition(int index);
  void HandleEvent(FsmEventId event);
  void CheckFinished();
  void NotifyFinished(FsmStateAction& action);
  void TickDelayed();
  void DeliverToTarget(const FsmEventTarget& target, FsmEventId event);
  void DeliverToObject(GameObject& go, FsmEventId event, bool children, bool excludeSelf);

  static std::vector<Fsm*>& Registry();
  static void CompactRegistry();
  static inline int s_registryWalks = 0;
  static inline int s_restoring = 0;

  std::vector<std::pair<FsmEventId, int>> m_globalResolved;
  std::vector<QueueItem> m_queue;
  size_t m_queueHead = 0;
  std::vector<Delayed> m_delayed;
  FsmDelayedId m_nextDelayedId = 1;
  int m_active = -1;
  uint32_t m_entry = 0;
  int m_busy = 0;
  bool m_prepared = false;
  bool m_started = false;
  bool m_finishedSent = false;
  bool m_stopPending = false;      // disabled inside a pass: stop after it
  bool m_awaitingRestart = false;  // stopped on disable: start again on enable
  bool m_startCalled = false;      // the component's Start ran (it runs once)
};

template <class Fn>
void Fsm::ForEachRunning(Fn&& fn) {
  std::vector<Fsm*>& all = Registry();
  ++s_registryWalks;
  const size_t count = all.size();  // machines created meanwhile are skipped
  for (size_t i = 0; i < count; ++i) {
    Fsm* f = all[i];
    if (f && f->isActiveAndEnabled()) fn(*f);
  }
  if (--s_registryWalks == 0) CompactRegistry();
}

}  // namespace engine
