#include "lockwise/progress/SaveRecovery.h"

#include "framework/save/TBSaveData.h"
#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

// The document read from `text`, or why it is unusable.
std::optional<UserData> Usable(const engine::Result<std::string>& text, std::string& problem) {
  if (!text.ok()) {
    problem = text.message();
    return std::nullopt;
  }
  engine::Result<UserData> data = UserDataFromJson(text.value());
  if (!data.ok()) {
    problem = data.message();
    return std::nullopt;
  }
  return std::move(*data);
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

RecoveredSave LoadSaveRecovering(Tamber::TBSaveData& store, const std::string& name) {
  RecoveredSave out;
  std::string line = "[WARN] Save " + Quoted(name);
  if (store.isExists(name)) {
    std::string problem;
    if (std::optional<UserData> data = Usable(store.ReadData(name), problem)) {
      out.data = std::move(data);
      return out;
    }
    line += " unreadable (" + problem + ")";
    engine::Result<std::string> aside = store.MoveAside(name);
    line += aside.ok() ? "; kept as " + Quoted(*aside)
                       : "; could not be kept aside (" + aside.message() + ")";
  } else {
    if (!store.HasBackup(name)) return out;  // a true first start
    line += " missing";
  }

  if (!store.HasBackup(name)) {
    out.report = line + "; no backup; starting fresh";
    return out;
  }
  std::string problem;
  if (std::optional<UserData> data = Usable(store.ReadBackup(name), problem)) {
    out.data = std::move(data);
    out.fromBackup = true;
    line += "; restored from the backup";
    if (engine::Status s = store.WriteData(name, UserDataToJson(*out.data)); !s.ok())
      line += " (writing it back failed: " + s.message() + ")";
    out.report = line;
    return out;
  }
  line += "; backup unreadable (" + problem + ")";
  engine::Result<std::string> aside = store.MoveBackupAside(name);
  line += aside.ok() ? ", kept as " + Quoted(*aside)
                     : ", could not be kept aside (" + aside.message() + ")";
  out.report = line + "; starting fresh";
  return out;
}

}  // namespace lockwise
