/*
 * Maps an integer to an event through two parallel lists, which Validate requires to be equally
 * long.
 */
#include "engine/fsm/actions/IntSwitch.h"

namespace engine {

void IntSwitch::Reset() {
  intVariable = 0;
  compareTo.clear();
  sendEvent.clear();
  everyFrame = false;
}

Status IntSwitch::Validate() const {
  if (compareTo.size() != sendEvent.size())
    return Status::Error("compareTo has " + std::to_string(compareTo.size()) + " values but sendEvent has " +
                         std::to_string(sendEvent.size()) + " events");
  return Status::Ok();
}

void IntSwitch::Apply() {
  const int v = intVariable.Value();
  // The shorter length keeps i within both lists.
  const size_t n = compareTo.size() < sendEvent.size() ? compareTo.size() : sendEvent.size();
  for (size_t i = 0; i < n; ++i)
    if (compareTo[i].Value() == v) {
      // Stops at the first match: with compareTo 1, 3, 3 the value 3 sends sendEvent[1], never
      // sendEvent[2].
      SendEvent(sendEvent[i]);
      return;
    }
}

}  // namespace engine
