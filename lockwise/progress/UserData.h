#pragma once
// Root of the player's save: everything the game remembers between runs.

#include <map>
#include <string>
#include <vector>

#include "lockwise/progress/UserLevelData.h"

namespace lockwise {

struct UserData {
  bool IsFirst = true;                          // the game has not been started before
  bool IsGuide = false;                         // the tutorial panel has been shown
  int SoundVolume = 60;                         // 0..100, music and effects
  bool IsSound = false;                         // true: muted
  std::map<std::string, UserLevelData> Levels;  // level id -> entry; no entry: locked
  std::vector<int> Achievements;                // in the order earned

  bool operator==(const UserData&) const = default;
};

}  // namespace lockwise
