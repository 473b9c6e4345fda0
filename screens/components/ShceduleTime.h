#pragma once
// Sends `eventName` to the state machine on its object once, `delay`
// seconds of game time after StartShcedule, through a scheduler timer that
// machines can pause and resume (their CallMethod actions call these).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lockwise/fsm/ILWFsmDriver.h"

namespace engine {
class Fsm;
}

namespace lockwise {

class ShceduleTime : public engine::Component, public ILWFsmDriver {
 public:
  static constexpr int kPriority = 1000;

  engine::Ref<engine::Fsm> fsm;
  std::string eventName;
  float delay = 20;

  void StartShcedule();
  void PauseShcedule();
  void ResumeShcedule();
  void Handler(float dt);

  // The machine on its object.
  void ForEachSentEvent(const Visit& visit) const override;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace lockwise
