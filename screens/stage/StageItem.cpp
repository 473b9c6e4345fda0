/*
 * Looks up a level's lock state in the stored progress, treating an empty id or a level without a
 * record as locked.
 */
#include "screens/stage/StageItem.h"

#include <optional>

#include "lockwise/progress/LWUserDataManager.h"

namespace lockwise {

int LevelLockType(const std::string& levelID) {
  if (levelID.empty()) return StageItem::kLocked;
  const std::optional<UserLevelData> data = LWUserDataManager::SP()->GetLevelData(levelID);
  return data ? data->Type : StageItem::kLocked;
}

}  // namespace lockwise
