/*
 * Loads a save with its backup as fallback and keeps unreadable files from being written over.
 * LoadSaveRecovering tries the save, then the backup, moves an unreadable file aside and builds
 * one report line on the way; a file that will not move is marked in DamagedInPlace. The caller
 * passes those marks to MoveDamagedAside before a later write and writes only when it returns
 * true.
 */
#include "lockwise/progress/SaveRecovery.h"

#include "framework/save/TBSaveData.h"
#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

// The document read from `text`, or why it is unusable.
std::optional<UserData> Usable(const engine::Result<std::string>& text, const std::string& file,
                               std::string& problem) {
  if (!text.ok()) {
    problem = text.message();
    return std::nullopt;
  }
  engine::Result<UserData> data = UserDataFromJson(text.value(), file);
  if (!data.ok()) {
    problem = data.message();
    return std::nullopt;
  }
  return std::move(*data);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Appends how the move went; true when the file was moved.
bool Kept(const engine::Result<std::string>& aside, const char* separator, std::string& line) {
  line += aside.ok() ? separator + std::string("kept as ") + Quoted(aside.value())
                     : separator + std::string("could not be kept aside (") + aside.message() + ")";
  return aside.ok();
}

constexpr const char* kNotWritten = "; nothing is written over it until it can be moved aside";

}  // namespace

RecoveredSave LoadSaveRecovering(Tamber::TBSaveData& store, const std::string& name) {
  RecoveredSave out;
  std::string line = "Save " + Quoted(name);
  if (store.isExists(name)) {
    std::string problem;
    if (std::optional<UserData> data = Usable(store.ReadData(name), name, problem)) {
      out.data = std::move(data);
      // The report stays empty here, which tells the caller there is nothing to log.
      return out;
    }
    line += " unreadable (" + problem + ")";
    // Has to happen before the restore further down, which writes to this same name.
    out.damaged.save = !Kept(store.MoveAside(name), "; ", line);
  } else {
    if (!store.HasBackup(name)) return out;  // a true first start
    line += " missing";
  }

  const std::string backupName = Tamber::TBSaveData::BackupName(name);
  if (!store.HasBackup(name)) {
    out.report = line + "; no backup; starting fresh" +
                 (out.damaged.any() ? " with defaults in memory" + std::string(kNotWritten) : "");
    return out;
  }
  std::string problem;
  if (std::optional<UserData> data = Usable(store.ReadBackup(name), backupName, problem)) {
    out.data = std::move(data);
    out.fromBackup = true;
    // The unreadable save still occupies the name, so the backup's data is used without being
    // written back.
    if (out.damaged.save) {
      out.report = line + "; using the backup in memory" + kNotWritten;
      return out;
    }
    line += "; restored from the backup";
    // A failed write does not undo the recovery: the data is already in out.data, and the failure
    // is only added to the report.
    if (engine::Status s = store.WriteData(name, UserDataToJson(*out.data)); !s.ok())
      line += " (writing it back failed: " + s.message() + ")";
    out.report = line;
    return out;
  }
  line += "; backup unreadable (" + problem + ")";
  out.damaged.backup = !Kept(store.MoveBackupAside(name), ", ", line);
  out.report = line + "; starting fresh" +
               (out.damaged.any() ? " with defaults in memory" + std::string(kNotWritten) : "");
  return out;
}

bool MoveDamagedAside(Tamber::TBSaveData& store, const std::string& name, DamagedInPlace& damaged,
                      std::string& report) {
  std::string parts;
  // The mark is cleared first and set again only if the move fails. Both files are tried even when
  // the first one fails. If the save moves and the backup does not, the report reads: Save "N":
  // damaged save kept as "X"; damaged backup could not be kept aside (reason); progress not saved,
  // kept in memory.
  const auto retry = [&](bool& pending, const char* what, bool present, auto move) {
    if (!pending) return;
    pending = false;
    if (!present) return;  // gone meanwhile: nothing left to protect
    parts += (parts.empty() ? " damaged " : "; damaged ") + std::string(what) + " ";
    pending = !Kept(move(), "", parts);
  };
  retry(damaged.save, "save", store.isExists(name), [&] { return store.MoveAside(name); });
  retry(damaged.backup, "backup", store.HasBackup(name), [&] { return store.MoveBackupAside(name); });
  // With no move tried the report is left untouched, so ordinary saves log nothing.
  if (!parts.empty())
    report =
        "Save " + Quoted(name) + ":" + parts + (damaged.any() ? "; progress not saved, kept in memory" : "");
  return !damaged.any();
}

}  // namespace lockwise
