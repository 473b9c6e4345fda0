#pragma once
// Grants an achievement: raises "Achievement" with AchievementID (the
// manager records a new one and keeps it for a card) and, with isNow, also
// "PDAchievement", so a card present shows it at once; otherwise the next
// card that starts shows it. Finishes at once. A constant id the
// achievement table lacks is refused when the scene loads.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class VelAchDelayDisplay : public engine::FsmStateAction {
 public:
  engine::FsmInt AchievementID = 0;
  engine::FsmBool isNow = false;

  void OnEnter() override;
  engine::Status Validate() const override;
};

}  // namespace lockwise
