#pragma once
// Loading the save with recovery: a save that is missing or cannot be read
// (not a regular file, does not decipher, is not JSON, or has the wrong
// shape) is moved aside under a new name, and the backup is tried; a backup
// that works is written back as the save. Nothing readable is ever
// overwritten, and a damaged file that could not be moved aside is never
// written over: the progress stays in memory until a later move succeeds.

#include <optional>
#include <string>

#include "lockwise/progress/UserData.h"

namespace Tamber {
class TBSaveData;
}

namespace lockwise {

// Damaged files still under their names because moving them aside failed.
struct DamagedInPlace {
  bool save = false;
  bool backup = false;
  bool any() const { return save || backup; }
};

struct RecoveredSave {
  std::optional<UserData> data;  // nullopt: nothing usable, start fresh
  bool fromBackup = false;
  DamagedInPlace damaged;  // while any(), nothing may be written
  // One line for the log saying what happened; empty when the save was read
  // as it is or when there was neither save nor backup.
  std::string report;
};

RecoveredSave LoadSaveRecovering(Tamber::TBSaveData& store, const std::string& name);

// Tries again to move the damaged files aside (a file that has gone meanwhile
// counts as moved); true when none is left in the way of a write. What
// happened goes to `report`, one line, empty when nothing was to do.
bool MoveDamagedAside(Tamber::TBSaveData& store, const std::string& name, DamagedInPlace& damaged,
                      std::string& report);

}  // namespace lockwise
