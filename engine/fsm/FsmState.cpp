#include "engine/fsm/FsmState.h"

namespace engine {

FsmStateAction& FsmState::AddAction(std::unique_ptr<FsmStateAction> action) {
  m_actions.push_back(std::move(action));
  return *m_actions.back();
}

void FsmState::SetTransition(std::string event, std::string toState) {
  m_transitions[std::move(event)] = std::move(toState);
}

}  // namespace engine
