#pragma once
// A level's row in the album: its achievement slots by ascending ID.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lockwise {

class AchievementItem;

class LevelInfoBox : public engine::Component {
 public:
  std::vector<engine::Ref<AchievementItem>> m_AchievementItems;

  // Slot k shows achievement k of the level's group if it is earned.
  void UpdateAchievement(const std::string& levelID);
  void InitAchievementItemStars();
  // The first slot's star: shown; then lit.
  void achSceneDisplayStars1();
  void achSceneDisplayStars2();
};

}  // namespace lockwise
