// Every kind of unreadable save ends in the recovery: the file is kept aside
// byte for byte, the backup is used when it is good, a first start happens
// only without one, and one log line says what happened.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/save/TBEncrypt.h"
#include "framework/save/TBSaveFiles.h"
#include "lockwise/progress/ProgressFixture.h"

namespace lockwise::testing {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr const char* kName = "UserData.tamber";
constexpr const char* kKey = "com.tamber.lockwise";

// The default key is the one the game's own save uses in these tests. Passing another key gives
// bytes that are properly ciphered and still unreadable to the store.
Bytes Cipher(const std::string& text, const char* key = kKey) {
  return Tamber::TBEncrypt::Encrypt(text, std::string_view(key));
}

// One unreadable save: `what` labels the case in failure output, `bytes` is the exact file content
// that must turn up again in the file kept aside.
struct BadSave {
  const char* what;
  Bytes bytes;
};

// The cases fail at different stages. Some are too short, cut or altered as cipher text, others
// decipher well and are then refused by the JSON reader, so the recovery must treat both kinds
// alike.
std::vector<BadSave> BadSaves() {
  const std::string good = UserDataToJson(UserData{});
  Bytes flipped = Cipher(good);
  // XOR with 0x04 changes exactly one bit whatever the byte was, and the length stays the same, so
  // the damage shows only in the content.
  flipped[flipped.size() / 3] ^= 0x04;
  const Bytes whole = Cipher(good);
  // The large numbers would look valid if they were narrowed to 32 bits: 4294967336 is 2^32 + 40
  // and would become volume 40, 4294967297 would become level state 1, and 4294967299 achievement
  // 3. 1e999 lies above the largest double, about 1.8e308.
  return {
      {"empty file", {}},
      {"1 zero byte", {0}},
      {"1 byte", {0x5a}},
      {"2 bytes", {0x5a, 0x01}},
      {"3 bytes", {1, 2, 3}},
      {"4 zero bytes", {0, 0, 0, 0}},
      {"4 bytes", {9, 8, 7, 6}},
      {"truncated by a word", Bytes(whole.begin(), whole.end() - 4)},
      {"truncated mid-word", Bytes(whole.begin(), whole.end() - 6)},
      {"bit flipped", flipped},
      {"wrong key", Cipher(good, "com.other.game")},
      {"deciphers to non-JSON", Cipher("this is not JSON")},
      {"deciphers to a JSON array", Cipher("[1,2,3]")},
      {"JSON missing Levels",
       Cipher(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Achievements":[]})")},
      {"JSON with a wrong type",
       Cipher(
           R"({"IsFirst":"no","IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{},"Achievements":[]})")},
      {"JSON with an impossible level state",
       Cipher(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
              R"("Levels":{"s1":{"ID":"s1","Type":7,"IsTip":false,"IsAnswer":false}},"Achievements":[]})")},
      {"a number beyond a double",
       Cipher(
           R"({"IsFirst":false,"IsGuide":false,"SoundVolume":1e999,"IsSound":false,"Levels":{},"Achievements":[]})")},
      {"a volume beyond int",
       Cipher(
           R"({"IsFirst":false,"IsGuide":false,"SoundVolume":4294967336,"IsSound":false,"Levels":{},"Achievements":[]})")},
      {"a level state beyond int",
       Cipher(
           R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
           R"("Levels":{"s1":{"ID":"s1","Type":4294967297,"IsTip":false,"IsAnswer":false}},"Achievements":[]})")},
      {"an achievement id beyond int",
       Cipher(
           R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{},"Achievements":[4294967299]})")},
  };
}

// Progress that differs from a default UserData in the first-start flag, the guide flag, the
// volume, the levels and the achievements, so a fresh start cannot be mistaken for a restored
// save.
UserData Played() {
  UserData d;
  d.IsFirst = false;
  d.IsGuide = true;
  d.SoundVolume = 25;
  d.Levels["s3"] = {"s3", UserLevelData::kFinished, true, false};
  d.Levels["s1"] = {"s1", UserLevelData::kOpen, false, false};
  d.Achievements = {4};
  return d;
}

TEST_F(ProgressTest, UnreadableSaveWithAGoodBackupIsRestoredFromTheBackup) {
  for (const BadSave& bad : BadSaves()) {
    SCOPED_TRACE(bad.what);
    // A new folder for each case keeps the numbering at ".broken-1" and stops a backup from one
    // case from helping the next.
    savetest::SaveTestFolder dir;
    log.clear();
    PutSave(Played());
    // A second write makes the first one the backup.
    ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());
    // Written straight into the folder and not through the store, so the good backup is not
    // replaced by the bad bytes.
    dir.Put(kName, bad.bytes);

    LWUserDataManager& m = Start();
    EXPECT_EQ(m.userData(), Played());
    EXPECT_EQ(dir.Bytes(std::string(kName) + ".broken-1"), bad.bytes);  // kept, unchanged
    EXPECT_EQ(OnDisk(), Played());                                      // written back as the save
    // Fatal, because log[0] is read below and would be out of range on an empty log.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kept as \"UserData.tamber.broken-1\"; restored from the backup"),
              std::string::npos)
        << log[0];
    EXPECT_EQ(log[0].find(kKey), std::string::npos);  // no key in the log

    // The next start reads the restored save as it is.
    log.clear();
    // Proves that the recovery is complete after one start: the same progress loads and no further
    // line is logged.
    Start();
    EXPECT_EQ(manager->userData(), Played());
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(ProgressTest, UnreadableSaveWithoutABackupIsKeptAsideBeforeAFirstStart) {
  for (const BadSave& bad : BadSaves()) {
    SCOPED_TRACE(bad.what);
    savetest::SaveTestFolder dir;
    log.clear();
    dir.Put(kName, bad.bytes);

    LWUserDataManager& m = Start();
    EXPECT_TRUE(m.IsFrist());
    // A default UserData has no levels, so the single one here was added by the first start.
    EXPECT_EQ(m.userData().Levels.size(), 1u);
    EXPECT_EQ(dir.Bytes(std::string(kName) + ".broken-1"), bad.bytes);
    // The fresh state is already on disk after the start, which is what lets the next start load
    // without a recovery.
    EXPECT_TRUE(OnDisk().IsFirst);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no backup; starting fresh"), std::string::npos) << log[0];

    // No crash loop: the fresh save loads on the next start.
    log.clear();
    Start();
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(ProgressTest, UnreadableBackupIsKeptAsideToo) {
  PutSave(Played());
  ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());
  const Bytes badSave = {1, 2, 3, 4, 5, 6, 7, 8};
  // "{}" deciphers and parses but has none of the required members, so the backup has to pass the
  // same content check as the save and not just the deciphering.
  const Bytes badBackup = Cipher("{}");
  folder.Put(kName, badSave);
  folder.Put(std::string(kName) + ".bak", badBackup);

  LWUserDataManager& m = Start();
  EXPECT_TRUE(m.IsFrist());
  EXPECT_EQ(folder.Bytes("UserData.tamber.broken-1"), badSave);
  // The backup is numbered under its own name, so both damaged files are kept and neither takes
  // the other's place.
  EXPECT_EQ(folder.Bytes("UserData.tamber.bak.broken-1"), badBackup);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("backup unreadable"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("starting fresh"), std::string::npos) << log[0];
}

TEST_F(ProgressTest, MissingSaveBesideAGoodBackupIsRestoredNotStartedFresh) {
  PutSave(Played());
  // The second write turns Played() into the backup and leaves "{}" as the save. Once that is
  // moved aside, the backup is the only source the expected progress can come from.
  ASSERT_TRUE(store().WriteData(kName, "{}").ok());
  ASSERT_TRUE(store().MoveAside(kName).ok());  // as a crash during recovery leaves it
  ASSERT_FALSE(store().isExists(kName));
  LWUserDataManager& m = Start();
  EXPECT_EQ(m.userData(), Played());
  EXPECT_EQ(OnDisk(), Played());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("missing; restored from the backup"), std::string::npos) << log[0];
}

TEST_F(ProgressTest, RepeatedRecoveriesNeverReuseAName) {
  // Each round damages the save that the previous start wrote. Round 2 must find "broken-1" taken
  // and use "broken-2", and so on, or an earlier kept file would be lost.
  for (int i = 1; i <= 3; ++i) {
    folder.Put(kName, {0xde, 0xad});
    Start();
    EXPECT_TRUE(folder.Has("UserData.tamber.broken-" + std::to_string(i)));
  }
}

namespace fs = std::filesystem;

// Opening a FIFO for reading waits for a writer, and /dev/zero has no end, so a loader that simply
// read whatever has the save's name would hang here. The folder covers a name that cannot be read
// as a file at all.
TEST_F(ProgressTest, SomethingOtherThanAFileUnderTheSaveNameIsKeptAsideWithoutBlocking) {
  struct Planted {
    const char* what;
    std::function<void(const fs::path&)> plant;
    fs::file_type type;  // of what is kept aside
  };
  const Planted cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"folder",
       [](const fs::path& p) {
         fs::create_directory(p);
         // Content makes the folder one that a plain remove would refuse, while a rename moves it
         // whole.
         std::ofstream(p / "inside") << "x";
       },
       fs::file_type::directory},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       fs::file_type::symlink},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.what);
    savetest::SaveTestFolder dir;
    log.clear();
    PutSave(Played());
    ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());  // the backup
    // The name must be free first, since mkfifo and create_symlink fail on an existing path. The
    // backup stays where it is.
    fs::remove(dir / kName);
    c.plant(dir / kName);

    LWUserDataManager& m = Start();
    EXPECT_EQ(m.userData(), Played());
    // symlink_status looks at the link itself. With status the link case would report the device
    // behind it and not a symlink.
    EXPECT_EQ(fs::symlink_status(dir / "UserData.tamber.broken-1").type(), c.type);
    EXPECT_EQ(OnDisk(), Played());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("restored from the backup"));
  }
}

// Moves aside fail (as in a folder that refuses renames) while this lives.
class MovesAsideFail final : public Tamber::TBSaveFiles {
 public:
  // Registers this object's address with the save data, so it must stay in one place while
  // installed. The destructor takes it out again.
  MovesAsideFail() { Tamber::TBSaveData::SP().SetFiles(this); }
  ~MovesAsideFail() override { Tamber::TBSaveData::SP().SetFiles(nullptr); }

  int Rename(const char* from, const char* to) override {
    // Only targets with ".broken-" in their name fail, with errno set as a refused rename sets it.
    // Other renames still work, so a save that is not written was held back on purpose and not by
    // a broken folder.
    if (std::strstr(to, ".broken-")) {
      errno = EPERM;
      return -1;
    }
    return TBSaveFiles::Rename(from, to);
  }
};

TEST_F(ProgressTest, ADamagedSaveThatCannotBeMovedAsideIsNeverWrittenOver) {
  const Bytes damaged = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
    savetest::SaveTestFolder dir;
    log.clear();
    if (withBackup) {
      PutSave(Played());
      ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());
    }
    dir.Put(kName, damaged);
    // The optional lets the failure end in the middle of the test, and also on an early return
    // from an ASSERT. It is built in place because the constructor registers `this`, and a
    // temporary's address would not last.
    std::optional<MovesAsideFail> failing(std::in_place);

    LWUserDataManager& m = Start();
    // Play goes on from memory in both cases, with the backup's progress or a fresh state, while
    // the damaged file stays under the save name.
    if (withBackup)
      EXPECT_EQ(m.userData(), Played());
    else
      EXPECT_TRUE(m.IsFrist());
    EXPECT_EQ(dir.Bytes(kName), damaged);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("could not be kept aside"));
    EXPECT_THAT(log[0], ::testing::HasSubstr("nothing is written over it"));

    // Each save tries the move again and writes nothing while it fails.
    m.SetAchievement(9);
    Pass();
    EXPECT_EQ(dir.Bytes(kName), damaged);
    EXPECT_THAT(log.back(), ::testing::HasSubstr("progress not saved"));

    // From here renames work again, so the next save can first move the damaged bytes aside and
    // then write.
    failing.reset();
    m.SetAchievement(10);
    Pass();
    EXPECT_EQ(dir.Bytes("UserData.tamber.broken-1"), damaged);
    UserData expected = withBackup ? Played() : m.userData();
    // Played() has achievement 4. Number 9 was set while saving failed and must still be in
    // memory, so the later save writes 4, 9 and 10.
    if (withBackup) expected.Achievements = {4, 9, 10};
    EXPECT_EQ(OnDisk(), expected);
    // Without a backup the expected value comes from the manager itself, so this checks
    // independently that the last change reached the disk.
    EXPECT_EQ(OnDisk().Achievements.back(), 10);
  }
}

// Eight recoveries make broken-1 to broken-8 and the five newest stay, so 1 to 3 are gone. If the
// planted number counted as the highest, the next file would be numbered above it and not 1.
TEST_F(ProgressTest, OnlyTheNewestFilesKeptAsideStay) {
  // A planted absurd number neither blocks the numbering nor is removed.
  folder.Put("UserData.tamber.broken-5000000000000", {1});
  // The third byte carries the round, which lets the last check tell that broken-8 holds the bytes
  // of round 8.
  for (uint8_t i = 1; i <= 8; ++i) {
    folder.Put(kName, {0xde, 0xad, i});
    Start();
  }
  std::vector<std::string> kept;
  for (const std::string& f : folder.Files())
    if (f.rfind("UserData.tamber.broken-", 0) == 0) kept.push_back(f);
  EXPECT_THAT(kept, ::testing::UnorderedElementsAre("UserData.tamber.broken-4", "UserData.tamber.broken-5",
                                                    "UserData.tamber.broken-6", "UserData.tamber.broken-7",
                                                    "UserData.tamber.broken-8",
                                                    "UserData.tamber.broken-5000000000000"));
  EXPECT_EQ(folder.Bytes("UserData.tamber.broken-8"), (Bytes{0xde, 0xad, 8}));
}

TEST_F(ProgressTest, AVolumeOutsideItsRangeIsClampedWithAWarningAndUnknownLevelsAreKept) {
  // One value beyond each end and both ends themselves: 140 becomes 100 and -5 becomes 0 with a
  // warning, while 100 and 0 are in range and must load silently.
  const struct { int saved, loaded; } cases[] = {{140, 100}, {-5, 0}, {100, 100}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    savetest::SaveTestFolder dir;
    log.clear();
    volumes.clear();
    UserData d = Played();
    d.SoundVolume = c.saved;
    d.Levels["s9"] = {"s9", UserLevelData::kFinished, false, false};  // from a newer game
    PutSave(d);

    LWUserDataManager& m = Start();
    EXPECT_EQ(m.SoundVolume(), c.loaded);
    // Exactly one pair, with the loaded value in both places, so the number from the file is not
    // passed on before the clamping.
    EXPECT_EQ(volumes, (std::vector<std::pair<int, int>>{{c.loaded, c.loaded}}));
    EXPECT_TRUE(m.GetLevelData("s9").has_value());
    if (c.saved == c.loaded) {
      EXPECT_TRUE(log.empty());
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_THAT(log[0], ::testing::HasSubstr("SoundVolume " + std::to_string(c.saved) +
                                               " is outside 0..100; using " + std::to_string(c.loaded)));
    }
  }
}

}  // namespace
}  // namespace lockwise::testing
