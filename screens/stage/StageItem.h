#pragma once
// The base of the level items of the level selection: one level's id, its
// lock state from the progress and whether it is selected. The selection
// scene sets OnSelectedHanld, which the item calls when a playable item is
// tapped.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace lockwise {

class StageItem : public engine::Component {
 public:
  // Lock states, the progress record's Type; no record is locked.
  static constexpr int kLocked = 0;
  static constexpr int kOpen = 1;
  static constexpr int kWon = 2;

  std::function<void(StageItem&)> OnSelectedHanld;
  std::function<void(StageItem&)> OnChangeNowItem;
  int m_lockType = kLocked;
  int m_selectType = 0;  // 0 normal, 1 selected
  std::string m_levelID;

  // Shows `levelNum` for the level `levelID` in lock state `lockType`.
  virtual void InitData(const std::string& levelID, int levelNum, int lockType) = 0;
  int LockType() const { return m_lockType; }
  virtual void SetLockType(int value) = 0;
  int SelectType() const { return m_selectType; }
  virtual void SetSelectType(int value) = 0;
  const std::string& LevelID() const { return m_levelID; }
};

// The lock state of a level in the player's progress.
int LevelLockType(const std::string& levelID);

}  // namespace lockwise
