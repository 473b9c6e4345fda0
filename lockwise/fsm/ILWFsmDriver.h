#pragma once
// Implemented by components that move a state machine to named states or
// send it events from code rather than through an action (a swipe that
// switches states, a timer that sends an event), so that the content check
// knows those states are reached and those events are sent.

#include <string>
#include <vector>

namespace engine {
class Fsm;
}

namespace lockwise {

class ILWFsmDriver {
 public:
  virtual ~ILWFsmDriver() = default;
  // The machine it drives; null for none.
  virtual const engine::Fsm* DrivenFsm() const = 0;
  // States it moves that machine to.
  virtual std::vector<std::string> DrivenStates() const { return {}; }
  // Events it sends to that machine.
  virtual std::vector<std::string> SentEvents() const { return {}; }
};

}  // namespace lockwise
