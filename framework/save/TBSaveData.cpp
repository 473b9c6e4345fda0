#include "framework/save/TBSaveData.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "engine/core/PrintableText.h"
#include "engine/platform/Application.h"
#include "engine/platform/RegularFile.h"
#include "engine/state/StateReset.h"
#include "framework/save/TBEncrypt.h"
#include "framework/save/TBSaveFiles.h"

namespace Tamber {
namespace {

using engine::Result;
using engine::Status;

constexpr size_t kMaxNameLength = 200;
constexpr std::string_view kBackupSuffix = ".bak";
// Far above any real count; larger numbers (planted names) are ignored, so
// "highest + 1" never wraps.
constexpr unsigned long long kMaxAsideNumber = 1'000'000'000'000ull;

std::string Errno(const std::string& what, const std::string& path) {
  return "save store: " + what + " \"" + path + "\": " + std::strerror(errno);
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Creates the file anew: whatever was planted under the name (a symbolic link
// pointing out of the folder included) is removed, never written through.
Status WriteAllSynced(TBSaveFiles& files, const std::string& path, std::span<const uint8_t> bytes) {
  ::unlink(path.c_str());
  const int fd = files.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Status::Error(Errno("cannot create", path));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = files.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Status s = Status::Error(Errno("cannot write", path));
      files.Close(fd);
      return s;
    }
    done += static_cast<size_t>(n);
  }
  if (files.Fsync(fd) != 0) {
    Status s = Status::Error(Errno("cannot sync", path));
    files.Close(fd);
    return s;
  }
  if (files.Close(fd) != 0) return Status::Error(Errno("cannot close", path));
  return Status::Ok();
}

// A symbolic link under a save's name is not followed out of the folder, and
// a FIFO, device or folder there is refused without blocking.
Result<std::vector<uint8_t>> ReadAll(const std::string& path) {
  Result<std::vector<uint8_t>> bytes = engine::ReadRegularFile(path, engine::SymlinkPolicy::Refuse);
  if (!bytes.ok()) return Status::Error("save store: " + bytes.message());
  return bytes;
}

Status SyncFolder(TBSaveFiles& files, const std::string& folder) {
  const int fd = files.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return Status::Error(Errno("cannot open folder", folder));
  const int rc = files.Fsync(fd);
  const int saved = errno;
  files.Close(fd);
  // Some file systems cannot sync a folder; the renames are still in order.
  if (rc != 0 && saved != EINVAL && saved != ENOTSUP) {
    errno = saved;
    return Status::Error(Errno("cannot sync folder", folder));
  }
  return Status::Ok();
}

// Makes `to` the same file as `from`: a hard link renamed into place, or a
// synced copy where links are not supported.
Status ReplaceWithCopyOf(TBSaveFiles& files, const std::string& from, const std::string& to,
                         std::span<const uint8_t> fromBytes) {
  const std::string staging = to + ".new";
  ::unlink(staging.c_str());
  if (files.Link(from.c_str(), staging.c_str()) != 0) {
    if (Status s = WriteAllSynced(files, staging, fromBytes); !s.ok()) {
      ::unlink(staging.c_str());
      return s;
    }
  }
  if (files.Rename(staging.c_str(), to.c_str()) != 0) {
    Status s = Status::Error(Errno("cannot rename into", to));
    ::unlink(staging.c_str());
    return s;
  }
  // When `to` is a link to `from` already (a save that failed after this
  // step), the rename does nothing and leaves the staging name behind.
  ::unlink(staging.c_str());
  return Status::Ok();
}

// The numbers N (below kMaxAsideNumber) of the "<fileName>.broken-N" files in
// the folder.
std::vector<unsigned long long> AsideNumbers(const std::string& folder, const std::string& fileName) {
  std::vector<unsigned long long> out;
  const std::string prefix = fileName + ".broken-";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return out;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view entry = e->d_name;
    if (entry.size() <= prefix.size() || entry.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = entry.substr(prefix.size());
    unsigned long long n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec == std::errc() && end == digits.data() + digits.size() && n < kMaxAsideNumber) out.push_back(n);
  }
  ::closedir(dir);
  return out;
}

}  // namespace

TBSaveData& TBSaveData::SP() {
  // Reset in place, so references to the store stay valid.
  static TBSaveData instance = [] {
    engine::StateReset::Register([] { SP() = TBSaveData(); }, engine::StateReset::Keep::Always);
    return TBSaveData();
  }();
  return instance;
}

void TBSaveData::Init(std::string_view key) { m_bkey.assign(key.begin(), key.end()); }

void TBSaveData::SetFiles(TBSaveFiles* files) { m_files = files; }

TBSaveFiles& TBSaveData::Files() const { return m_files ? *m_files : TBSaveFiles::System(); }

bool TBSaveData::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  return true;
}

Result<std::string> TBSaveData::PathOf(std::string_view name, std::string_view suffix) const {
  if (!IsValidName(name))
    return Status::Error("save store: refused save name \"" + engine::PrintableText(name) +
                         "\" (it must be a plain file name)");
  const std::string& folder = engine::Application::PersistentDataPath();
  if (folder.empty()) return Status::Error("save store: no persistent data folder");
  return folder + "/" + std::string(name) + std::string(suffix);
}

bool TBSaveData::isExists(std::string_view name) const {
  Result<std::string> path = PathOf(name);
  return path.ok() && FileExists(*path);
}

bool TBSaveData::HasBackup(std::string_view name) const {
  Result<std::string> path = PathOf(name, kBackupSuffix);
  return path.ok() && FileExists(*path);
}

Status TBSaveData::WriteData(std::string_view name, std::string_view data) {
  Result<std::string> path = PathOf(name);
  if (!path.ok()) return path.status();
  const std::string& target = *path;
  const std::string temp = target + ".tmp";
  const std::vector<uint8_t> bytes = TBEncrypt::Encrypt(data, m_bkey);
  if (Status s = WriteAllSynced(Files(), temp, bytes); !s.ok()) {
    ::unlink(temp.c_str());
    return s;
  }
  // The file being replaced becomes the backup, but only while it still
  // deciphers: a damaged file must not push out a good backup.
  if (FileExists(target)) {
    Result<std::vector<uint8_t>> old = ReadAll(target);
    if (old.ok() && TBEncrypt::Decrypt(*old, m_bkey)) {
      if (Status s = ReplaceWithCopyOf(Files(), target, target + std::string(kBackupSuffix), *old); !s.ok()) {
        ::unlink(temp.c_str());
        return s;
      }
    }
  }
  if (Files().Rename(temp.c_str(), target.c_str()) != 0) {
    Status s = Status::Error(Errno("cannot rename into", target));
    ::unlink(temp.c_str());
    return s;
  }
  ENGINE_TRY(SyncFolder(Files(), engine::Application::PersistentDataPath()));
  ++m_writes;
  return Status::Ok();
}

Result<std::string> TBSaveData::ReadFile(std::string_view name, std::string_view suffix) const {
  Result<std::string> path = PathOf(name, suffix);
  if (!path.ok()) return path.status();
  if (!FileExists(*path)) return std::string();
  Result<std::vector<uint8_t>> bytes = ReadAll(*path);
  if (!bytes.ok()) return bytes.status();
  std::optional<std::string> text = TBEncrypt::DecryptToString(*bytes, m_bkey);
  if (!text)
    return Status::Error("save store: \"" + std::string(name) + std::string(suffix) +
                         "\" does not decipher (wrong key, damaged or truncated)");
  return std::move(*text);
}

Result<std::string> TBSaveData::ReadData(std::string_view name) const { return ReadFile(name, ""); }

Result<std::string> TBSaveData::ReadBackup(std::string_view name) const {
  return ReadFile(name, kBackupSuffix);
}

Result<std::string> TBSaveData::MoveFileAside(std::string_view name, std::string_view suffix) {
  Result<std::string> path = PathOf(name, suffix);
  if (!path.ok()) return path.status();
  const std::string fileName = std::string(name) + std::string(suffix);
  const std::string& folder = engine::Application::PersistentDataPath();
  const std::vector<unsigned long long> taken = AsideNumbers(folder, fileName);
  const unsigned long long next = 1 + (taken.empty() ? 0 : *std::max_element(taken.begin(), taken.end()));
  const std::string asideName = fileName + ".broken-" + std::to_string(next);
  if (Files().Rename(path->c_str(), (folder + "/" + asideName).c_str()) != 0)
    return Status::Error(Errno("cannot move aside", *path));
  for (unsigned long long n : taken)
    if (n + kKeptAside <= next) ::unlink((folder + "/" + fileName + ".broken-" + std::to_string(n)).c_str());
  ENGINE_TRY(SyncFolder(Files(), folder));
  return asideName;
}

Result<std::string> TBSaveData::MoveAside(std::string_view name) { return MoveFileAside(name, ""); }

Result<std::string> TBSaveData::MoveBackupAside(std::string_view name) {
  return MoveFileAside(name, kBackupSuffix);
}

}  // namespace Tamber
