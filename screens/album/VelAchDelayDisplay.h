#pragma once
// Grants an achievement as LWAchievement does, but raises "PDAchievement"
// (a card present shows it at once) only with isNow; otherwise the next card
// that starts shows it. Being an LWAchievement, the content check counts it
// among the actions that award achievements.

#include "lockwise/levelend/LWAchievement.h"

namespace lockwise {

class VelAchDelayDisplay : public LWAchievement {
 public:
  engine::FsmBool isNow = false;

  void OnEnter() override;
};

}  // namespace lockwise
