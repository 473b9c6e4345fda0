#pragma once
// Implemented by components that move state machines to named states or send
// them events from code rather than through an action (a swipe that switches
// states, a timer that sends an event, the tutorial switching the level's
// machines), so that the content check knows those states are reached and
// those events are sent.

#include <functional>
#include <string_view>

namespace engine {
class Fsm;
}

namespace lockwise {

class ILWFsmDriver {
 public:
  // A machine (null for none) and a state or event name.
  using Visit = std::function<void(const engine::Fsm* fsm, std::string_view name)>;

  virtual ~ILWFsmDriver() = default;
  // Calls visit for each machine and a state it may move that machine to.
  virtual void ForEachDrivenState(const Visit&) const {}
  // Calls visit for each machine and an event it may send that machine.
  virtual void ForEachSentEvent(const Visit&) const {}
};

}  // namespace lockwise
