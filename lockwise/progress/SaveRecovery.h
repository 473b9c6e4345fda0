#pragma once
// Loading the save with recovery: a save that is missing or cannot be read
// (does not decipher, is not JSON, or has the wrong shape) is moved aside
// under a new name, and the backup is tried; a backup that works is written
// back as the save. Nothing readable is ever overwritten and nothing is
// deleted.

#include <optional>
#include <string>

#include "lockwise/progress/UserData.h"

namespace Tamber {
class TBSaveData;
}

namespace lockwise {

struct RecoveredSave {
  std::optional<UserData> data;  // nullopt: nothing usable, start fresh
  bool fromBackup = false;
  // One line for the log saying what happened; empty when the save was read
  // as it is or when there was neither save nor backup.
  std::string report;
};

RecoveredSave LoadSaveRecovering(Tamber::TBSaveData& store, const std::string& name);

}  // namespace lockwise
