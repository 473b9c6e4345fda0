#pragma once
// Forwards a named event to one authored machine. Bound in content to
// animation events and UI callbacks ("LWFsmBroadcastEvent.SendEvent").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class LWFsmBroadcastEvent : public engine::Component {
 public:
  engine::Ref<engine::Fsm> m_FsmComponent;

  void SendEvent(const std::string& eventName);
};

}  // namespace lockwise
