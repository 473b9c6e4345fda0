#pragma once
// A component that switches state machines of its scene to states named in
// content (as LWFsmChangeState does from inside a machine). The content check
// counts those states as reachable.

#include <functional>
#include <string_view>

namespace engine {
class Fsm;
}

namespace lockwise {

class LWFsmStateSetter {
 public:
  using Visit = std::function<void(const engine::Fsm* fsm, std::string_view state)>;

  virtual ~LWFsmStateSetter() = default;
  // Calls visit for each machine and the state it may be switched to.
  virtual void ForEachStateSet(const Visit& visit) const = 0;
};

}  // namespace lockwise
