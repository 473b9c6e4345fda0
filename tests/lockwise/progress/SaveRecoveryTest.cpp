// Every kind of unreadable save ends in the recovery: the file is kept aside
// byte for byte, the backup is used when it is good, a first start happens
// only without one, and one log line says what happened.

#include <gtest/gtest.h>

#include "framework/save/TBEncrypt.h"
#include "lockwise/progress/ProgressFixture.h"

namespace lockwise::testing {
namespace {

using Bytes = std::vector<uint8_t>;
constexpr const char* kName = "UserData.tamber";
constexpr const char* kKey = "com.tamber.lockwise";

Bytes Cipher(const std::string& text, const char* key = kKey) {
  return Tamber::TBEncrypt::Encrypt(text, std::string_view(key));
}

struct BadSave {
  const char* what;
  Bytes bytes;
};

std::vector<BadSave> BadSaves() {
  const std::string good = UserDataToJson(UserData{});
  Bytes flipped = Cipher(good);
  flipped[flipped.size() / 3] ^= 0x04;
  const Bytes whole = Cipher(good);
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
       Cipher(R"({"IsFirst":"no","IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{},"Achievements":[]})")},
      {"JSON with an impossible level state",
       Cipher(R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,)"
              R"("Levels":{"s1":{"ID":"s1","Type":7,"IsTip":false,"IsAnswer":false}},"Achievements":[]})")},
  };
}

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
    savetest::SaveTestFolder dir;
    log.clear();
    PutSave(Played());
    // A second write makes the first one the backup.
    ASSERT_TRUE(store().WriteData(kName, UserDataToJson(Played())).ok());
    dir.Put(kName, bad.bytes);

    LWUserDataManager& m = Start();
    EXPECT_EQ(m.userData(), Played());
    EXPECT_EQ(dir.Bytes(std::string(kName) + ".broken-1"), bad.bytes);  // kept, unchanged
    EXPECT_EQ(OnDisk(), Played());  // written back as the save
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kept as \"UserData.tamber.broken-1\"; restored from the backup"),
              std::string::npos)
        << log[0];
    EXPECT_EQ(log[0].find(kKey), std::string::npos);  // no key in the log

    // The next start reads the restored save as it is.
    log.clear();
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
    EXPECT_EQ(m.userData().Levels.size(), 1u);
    EXPECT_EQ(dir.Bytes(std::string(kName) + ".broken-1"), bad.bytes);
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
  const Bytes badBackup = Cipher("{}");
  folder.Put(kName, badSave);
  folder.Put(std::string(kName) + ".bak", badBackup);

  LWUserDataManager& m = Start();
  EXPECT_TRUE(m.IsFrist());
  EXPECT_EQ(folder.Bytes("UserData.tamber.broken-1"), badSave);
  EXPECT_EQ(folder.Bytes("UserData.tamber.bak.broken-1"), badBackup);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("backup unreadable"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("starting fresh"), std::string::npos) << log[0];
}

TEST_F(ProgressTest, MissingSaveBesideAGoodBackupIsRestoredNotStartedFresh) {
  PutSave(Played());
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
  for (int i = 1; i <= 3; ++i) {
    folder.Put(kName, {0xde, 0xad});
    Start();
    EXPECT_TRUE(folder.Has("UserData.tamber.broken-" + std::to_string(i)));
  }
}

}  // namespace
}  // namespace lockwise::testing
