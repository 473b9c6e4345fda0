#pragma once
// A registry of state machines that code can switch by component. The
// controller that woke last is SP; none of the game's code registers
// machines, content and tools may.

#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class LWFsmController : public engine::Component {
 public:
  static constexpr size_t kInitialCapacity = 64;

  // The controller that woke last; null once it is destroyed.
  static LWFsmController* SP() { return s_sp.Get(); }

  // A machine already registered stays registered once.
  void AddFsm(engine::Fsm* fsm);
  void RemoveFsm(engine::Fsm* fsm);
  bool HasFsm(const engine::Fsm* fsm) const;
  // Switches a registered machine to the state at once; nothing otherwise.
  void ChangeFSMState(engine::Fsm* fsm, std::string_view stateName);

  size_t count() const { return m_Maps.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Keyed by address; an entry whose machine died counts as absent.
  std::unordered_map<const engine::Fsm*, engine::Ref<engine::Fsm>> m_Maps;

  static inline engine::Ref<LWFsmController> s_sp;
};

}  // namespace lockwise
