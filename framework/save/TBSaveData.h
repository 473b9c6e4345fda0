#pragma once
// Named documents in the persistent data folder, each file holding exactly
// the XXTEA encipherment of the document's UTF-8 bytes (TBEncrypt).
//
// Writes are crash-safe: the new file is written beside the old one as
// "<name>.tmp", flushed and synced, the old file (when it still deciphers)
// becomes the backup "<name>.bak", the new file is renamed over the old one
// and the folder is synced. A crash at any point leaves either the old or the
// new document under the name.
//
// Names are single file names inside the data folder; anything that could
// leave it is refused. The key is never logged nor part of any message.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"

namespace Tamber {

class TBSaveFiles;

class TBSaveData {
 public:
  static TBSaveData& SP();

  // Key material for every later read and write.
  void Init(std::string_view key);

  bool isExists(std::string_view name) const;
  engine::Status WriteData(std::string_view name, std::string_view data);
  // The empty text when the file does not exist; an error when the name is
  // refused, the file cannot be read, or it does not decipher under the key.
  engine::Result<std::string> ReadData(std::string_view name) const;

  // Backup of a document: the one it replaced when it was last written.
  bool HasBackup(std::string_view name) const;
  engine::Result<std::string> ReadBackup(std::string_view name) const;

  // Renames the document (or its backup) to "<name>.broken-N", N one above
  // the highest in use; returns the new file name. Of the files kept aside
  // for a name, the newest kKeptAside stay and older ones are removed.
  engine::Result<std::string> MoveAside(std::string_view name);
  engine::Result<std::string> MoveBackupAside(std::string_view name);
  static constexpr int kKeptAside = 5;

  // Every file change the store makes goes through `files`; tests put their
  // own in place to inject disk faults (null restores the system's).
  void SetFiles(TBSaveFiles* files);

  // A single file name: 1..200 bytes, no '/', '\\', control characters or
  // NUL, and not "." or "..".
  static bool IsValidName(std::string_view name);
  static std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }

  // Successful writes since start (diagnostics and tests).
  uint64_t writeCount() const { return m_writes; }

 private:
  TBSaveData() = default;
  // The path of name + suffix in the data folder, once the name is checked.
  engine::Result<std::string> PathOf(std::string_view name, std::string_view suffix = {}) const;
  engine::Result<std::string> ReadFile(std::string_view name, std::string_view suffix) const;
  engine::Result<std::string> MoveFileAside(std::string_view name, std::string_view suffix);

  TBSaveFiles& Files() const;

  std::vector<uint8_t> m_bkey;
  uint64_t m_writes = 0;
  TBSaveFiles* m_files = nullptr;
};

}  // namespace Tamber
