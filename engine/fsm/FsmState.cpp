/*
 * Fills a state: it takes ownership of actions in run order and keeps one target per event.
 */
#include "engine/fsm/FsmState.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {

FsmStateAction& FsmState::AddAction(std::unique_ptr<FsmStateAction> action) {
  // Messages name actions by their registered type.
  if (action->name().empty())
    if (const TypeInfo* type = TypeRegistry::Get().TypeOf(*action)) action->SetName(type->name);
  m_actions.push_back(std::move(action));
  return *m_actions.back();
}

void FsmState::SetTransition(std::string event, std::string toState) {
  // A second call for the same event replaces its earlier target.
  m_transitions[std::move(event)] = std::move(toState);
}

}  // namespace engine
