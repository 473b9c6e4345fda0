#pragma once
// The saved state of one level; an entry of UserData::Levels.

#include <string>

namespace lockwise {

struct UserLevelData {
  static constexpr int kOpen = 1;      // playable, not finished
  static constexpr int kFinished = 2;  // a missing entry means locked (0)

  std::string ID;
  int Type = kOpen;
  bool IsTip = false;     // text tip unlocked
  bool IsAnswer = false;  // step-by-step answer unlocked

  UserLevelData Clone() const { return *this; }
  bool operator==(const UserLevelData&) const = default;
};

}  // namespace lockwise
