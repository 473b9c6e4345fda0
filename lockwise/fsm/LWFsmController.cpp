/*
 * Keeps machines in a map keyed by address, each with a Ref that shows whether the machine still
 * lives.
 */
#include "lockwise/fsm/LWFsmController.h"

#include "engine/fsm/Fsm.h"

namespace lockwise {

void LWFsmController::Awake() {
  m_Maps.clear();
  m_Maps.reserve(kInitialCapacity);
  s_sp = this;
}

void LWFsmController::OnDestroy() {
  // A newer controller may have replaced this one in s_sp, so only the current one clears it.
  if (s_sp.Get() == this) s_sp = nullptr;
}

void LWFsmController::AddFsm(engine::Fsm* fsm) {
  if (!fsm) return;
  engine::Ref<engine::Fsm>& slot = m_Maps[fsm];
  // A dead machine at the same address is replaced by the new one.
  if (slot.Get() != fsm) slot = fsm;
}

void LWFsmController::RemoveFsm(engine::Fsm* fsm) {
  if (fsm) m_Maps.erase(fsm);
}

bool LWFsmController::HasFsm(const engine::Fsm* fsm) const {
  auto it = m_Maps.find(fsm);
  // The address alone proves nothing: a dead machine's entry stays in the map, but its Ref no
  // longer returns the pointer.
  return it != m_Maps.end() && it->second.Get() == fsm;
}

void LWFsmController::ChangeFSMState(engine::Fsm* fsm, std::string_view stateName) {
  if (!fsm || !HasFsm(fsm)) return;
  fsm->SwitchState(stateName);
}

}  // namespace lockwise
