#pragma once
// A named state: its ordered actions and its transitions (event -> state).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/fsm/FsmEventId.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {

class FsmState {
 public:
  explicit FsmState(std::string name) : m_name(std::move(name)) {}
  FsmState(const FsmState&) = delete;
  FsmState& operator=(const FsmState&) = delete;

  const std::string& name() const { return m_name; }
  int index() const { return m_index; }

  const std::vector<std::unique_ptr<FsmStateAction>>& actions() const { return m_actions; }
  size_t actionCount() const { return m_actions.size(); }
  FsmStateAction& action(size_t i) const { return *m_actions[i]; }

  // Adds an action at the end (its Reset runs first for AddAction<T>).
  FsmStateAction& AddAction(std::unique_ptr<FsmStateAction> action);
  template <class T>
  T& AddAction() {
    auto a = std::make_unique<T>();
    a->Reset();
    T& ref = *a;
    AddAction(std::move(a));
    return ref;
  }

  // Authored transitions: event name -> state name.
  const std::map<std::string, std::string>& transitions() const { return m_transitions; }
  void SetTransition(std::string event, std::string toState);
  // The target of the transition on `event` once the machine prepared; -1 if none.
  int TransitionTarget(FsmEventId event) const {
    for (const auto& [e, target] : m_resolved)
      if (e == event) return target;
    return -1;
  }

 private:
  friend class Fsm;
  friend struct detail::FsmActionAccess;

  std::string m_name;
  int m_index = -1;
  std::vector<std::unique_ptr<FsmStateAction>> m_actions;
  std::map<std::string, std::string> m_transitions;
  std::vector<std::pair<FsmEventId, int>> m_resolved;
};

// The states of a machine, in authored order (the first is the default start).
struct FsmStateList {
  std::vector<std::unique_ptr<FsmState>> states;
};

}  // namespace engine
