/*
 * Connects an action to its machine: event sends and owner lookups go through m_fsm, and without
 * one they do nothing or return null.
 */
#include "engine/fsm/FsmStateAction.h"

#include "engine/fsm/Fsm.h"

namespace engine {

FsmStateAction::FsmStateAction() = default;
FsmStateAction::~FsmStateAction() = default;

void FsmStateAction::Finish() {
  if (m_finished) return;
  // Set before notifying, so a repeated Finish, even from inside NotifyFinished, returns at once.
  m_finished = true;
  if (m_fsm) m_fsm->NotifyFinished(*this);
}

bool FsmStateAction::active() const {
  return m_fsm && m_state && m_fsm->started() && m_fsm->activeState() == m_state;
}

GameObject* FsmStateAction::Owner() const { return m_fsm ? m_fsm->gameObject() : nullptr; }

void FsmStateAction::SendEvent(const FsmEvent& event) const {
  if (m_fsm && !event.IsNone()) m_fsm->SendEvent(event.id());
}

void FsmStateAction::SendEvent(const FsmEventTarget& target, const FsmEvent& event) const {
  if (m_fsm && !event.IsNone()) m_fsm->SendEventTo(target, event.id());
}

void FsmStateAction::BindParam(FsmParamBase& param, std::string variable, bool global,
                               std::optional<FsmVarType> type) {
  param.SetBinding(std::move(variable), global);
  // Binding a parameter again updates the type in its entry rather than adding a second entry.
  for (detail::FsmBinding& b : m_bindings)
    if (b.param == &param) {
      b.type = type;
      return;
    }
  m_bindings.push_back({&param, type, {}});
}

}  // namespace engine
