// Disk faults during a save, injected at the save store's system calls: the
// previous save stays whole, one log line says so however often the save is
// refused, the progress stays in memory, and once the disk takes writes
// again the next try saves all of it.

#include <fcntl.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "framework/save/TBSaveFiles.h"
#include "lockwise/progress/ProgressFixture.h"

namespace lockwise::testing {
namespace {

constexpr const char* kName = "UserData.tamber";

enum class Call { Create, Write, Fsync, Rename, Link };

// One refused call: `call` on a file whose name ends in `suffix` (any file
// when empty) fails with `error`.
struct Fault {
  Call call;
  const char* suffix;
  int error;
};

// The system's calls, except the ones the faults name while they are on.
class FaultyDisk final : public Tamber::TBSaveFiles {
 public:
  explicit FaultyDisk(std::vector<Fault> faults) : m_faults(std::move(faults)) {
    Tamber::TBSaveData::SP().SetFiles(this);
  }
  ~FaultyDisk() override { Tamber::TBSaveData::SP().SetFiles(nullptr); }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  void Clear() { m_faults.clear(); }
  int refused() const { return m_refused; }

  int Open(const char* path, int flags, mode_t mode) override {
    if ((flags & O_CREAT) && Refuse(Call::Create, path)) return -1;
    const int fd = TBSaveFiles::Open(path, flags, mode);
    if (fd >= 0) m_paths[fd] = path;
    return fd;
  }
  ssize_t Write(int fd, const void* data, size_t size) override {
    return Refuse(Call::Write, m_paths[fd]) ? -1 : TBSaveFiles::Write(fd, data, size);
  }
  int Fsync(int fd) override { return Refuse(Call::Fsync, m_paths[fd]) ? -1 : TBSaveFiles::Fsync(fd); }
  int Close(int fd) override {
    m_paths.erase(fd);
    return TBSaveFiles::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    return Refuse(Call::Rename, from) ? -1 : TBSaveFiles::Rename(from, to);
  }
  int Link(const char* from, const char* to) override {
    return Refuse(Call::Link, to) ? -1 : TBSaveFiles::Link(from, to);
  }

 private:
  bool Refuse(Call call, const std::string& path) {
    for (const Fault& f : m_faults) {
      const std::string suffix = f.suffix;
      if (f.call != call || path.size() < suffix.size() ||
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
        continue;
      errno = f.error;
      ++m_refused;
      return true;
    }
    return false;
  }

  std::vector<Fault> m_faults;
  std::map<int, std::string> m_paths;
  int m_refused = 0;
};

struct DiskFaultCase {
  const char* what;
  std::vector<Fault> faults;
  int shown;  // the error the log line names
};

const std::vector<DiskFaultCase>& Cases() {
  static const std::vector<DiskFaultCase> cases = {
      {"the write finds the disk full", {{Call::Write, ".tmp", ENOSPC}}, ENOSPC},
      {"the sync fails with an I/O error", {{Call::Fsync, ".tmp", EIO}}, EIO},
      {"the rename into place fails", {{Call::Rename, ".tmp", EIO}}, EIO},
      {"the folder is read-only",
       {{Call::Create, "", EROFS}, {Call::Rename, "", EROFS}, {Call::Link, "", EROFS}},
       EROFS},
      {"the disk is full before the backup copy",
       {{Call::Link, "", ENOSPC}, {Call::Write, ".bak.new", ENOSPC}},
       ENOSPC},
  };
  return cases;
}

UserData Played() {
  UserData d;
  d.IsFirst = false;
  d.Levels["s3"] = {"s3", UserLevelData::kFinished, true, false};
  d.Levels["s1"] = {"s1", UserLevelData::kOpen, false, false};
  d.Achievements = {4};
  return d;
}

TEST_F(ProgressTest, ARefusedSaveKeepsThePreviousOneSaysSoOnceAndSavesWhenTheDiskAllows) {
  for (const DiskFaultCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    savetest::SaveTestFolder dir;
    PutSave(Played());
    ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());  // and its backup
    LWUserDataManager& m = Start();
    log.clear();
    testsupport::LogLines infos(engine::log::Level::Info);
    FaultyDisk disk(c.faults);

    // Changes in several frames, and the retry timer firing between them.
    m.SetAchievement(9);
    Pass();
    m.ChangeLevelDataTip("s1");
    Pass();
    for (int i = 0; i < 3; ++i) {
      schedule.Update(LWUserDataManager::kSaveRetrySeconds);
      Pass();
    }
    EXPECT_GT(disk.refused(), 0);
    EXPECT_GE(m.failedSaves(), 5);
    ASSERT_EQ(log.size(), 1u) << "one line for the whole run of refusals";
    EXPECT_THAT(log[0], ::testing::StartsWith("Failed to save UserData.tamber"));
    EXPECT_THAT(log[0], ::testing::HasSubstr(std::strerror(c.shown)));
    EXPECT_THAT(log[0], ::testing::HasSubstr("kept in memory"));

    // The previous save and its backup are whole, and nothing is left behind.
    EXPECT_EQ(OnDisk(), Played());
    engine::Result<std::string> backup = store().ReadBackup(kName);
    ASSERT_TRUE(backup.ok()) << backup.message();
    EXPECT_EQ(UserDataFromJson(*backup).value(), Played());
    EXPECT_THAT(dir.Files(), ::testing::ElementsAre("UserData.tamber", "UserData.tamber.bak"));
    EXPECT_THAT(m.userData().Achievements, ::testing::ElementsAre(4, 9));
    EXPECT_TRUE(m.userData().Levels.at("s1").IsTip);

    // The disk takes writes again: the next retry saves everything, with no
    // change needed to set it off.
    disk.Clear();
    const uint64_t writes = Writes();
    schedule.Update(LWUserDataManager::kSaveRetrySeconds);
    Pass();
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_EQ(OnDisk(), m.userData());
    EXPECT_EQ(m.failedSaves(), 0);
    ASSERT_EQ(log.size(), 1u);  // the recovery is no warning
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_THAT(infos[1], ::testing::StartsWith("Saved UserData.tamber after"));

    // Retrying stops with the success; the next start reads it all.
    schedule.Update(LWUserDataManager::kSaveRetrySeconds);
    Pass();
    EXPECT_EQ(Writes(), writes + 1);
    const UserData saved = m.userData();
    Start();
    EXPECT_EQ(manager->userData(), saved);
  }
}

TEST_F(ProgressTest, AChangeAfterTheDiskRecoversIsSavedWithEverythingBefore) {
  PutSave(Played());
  LWUserDataManager& m = Start();
  log.clear();
  testsupport::LogLines infos(engine::log::Level::Info);
  FaultyDisk disk({{Call::Write, ".tmp", ENOSPC}});
  m.SetAchievement(9);
  Pass();
  disk.Clear();
  m.SetAchievement(10);
  Pass();
  EXPECT_THAT(OnDisk().Achievements, ::testing::ElementsAre(4, 9, 10));
  EXPECT_EQ(log.size(), 1u);    // the refusal
  EXPECT_EQ(infos.size(), 2u);  // and the save that got through
}

}  // namespace
}  // namespace lockwise::testing
