#pragma once
// Awards an achievement: raises "Achievement" (the manager records it once)
// and then "PDAchievement" (a card shows a newly earned one), both with
// AchievementID, and finishes. A constant id the achievement table lacks is
// refused when the scene loads.

#include "engine/fsm/FsmStateAction.h"

namespace lockwise {

class LWAchievement : public engine::FsmStateAction {
 public:
  engine::FsmInt AchievementID = 0;

  void OnEnter() override;
  engine::Status Validate() const override;

 protected:
  // Raises "Achievement", and "PDAchievement" when `showCard`.
  void Award(bool showCard) const;
};

}  // namespace lockwise
