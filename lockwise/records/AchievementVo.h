#pragma once
// One achievement ("Configs/AchievementCfg").

#include <string>

#include "framework/tables/ITabItem.h"

namespace lockwise {

struct AchievementVo : Tamber::ITabItemWith1Key<int> {
  int ID = 0;
  std::string Path;   // picture resource path
  std::string Level;  // LevelVo.ID of the level that awards it

  int GetKey1() const override { return ID; }
};

}  // namespace lockwise
