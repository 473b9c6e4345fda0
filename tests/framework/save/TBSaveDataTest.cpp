/*
 * Exercises the save store against a real directory: what a write leaves on disk, how a read tells
 * missing from damaged, and how backups and moved-aside files are named. The store is a shared
 * object reached through SP(), so the fixture gives each test a fresh folder and initialises the
 * store again. Many tests place or read raw bytes through the folder to create states the store
 * would not write itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/state/StateReset.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBEncrypt.h"
#include "framework/save/TBSaveData.h"

namespace Tamber {
namespace {

// Equal to the default package identifier of SaveTestFolder.
constexpr const char* kKey = "com.tamber.lockwise";

class TBSaveDataTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the data path already points at the new folder. It also
  // restores the key after a test that changed it.
  void SetUp() override { store.Init(kKey); }
  savetest::SaveTestFolder folder;
  TBSaveData& store = TBSaveData::SP();
};

TEST_F(TBSaveDataTest, FileHoldsExactlyTheCipherOfTheDocument) {
  const std::string doc = "{\"IsFirst\":true,\"名\":\"关卡\"}";
  ASSERT_TRUE(store.WriteData("UserData.tamber", doc).ok());
  // The cipher is the entire file, with no header or trailer, so other XXTEA tools can read it.
  EXPECT_EQ(folder.Bytes("UserData.tamber"), TBEncrypt::Encrypt(doc, std::string_view(kKey)));
  EXPECT_TRUE(store.isExists("UserData.tamber"));
  engine::Result<std::string> back = store.ReadData("UserData.tamber");
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(*back, doc);
  // Nothing but the save is left behind by a first write.
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"UserData.tamber"}));
}

TEST_F(TBSaveDataTest, EmptyDocumentIsAnEmptyFile) {
  ASSERT_TRUE(store.WriteData("empty.tamber", "").ok());
  EXPECT_TRUE(folder.Bytes("empty.tamber").empty());
  EXPECT_EQ(*store.ReadData("empty.tamber"), "");
}

// A missing save reads as a successful empty text, the same as an empty document; isExists tells
// them apart.
TEST_F(TBSaveDataTest, MissingNameReadsEmptyAndCreatesNothing) {
  EXPECT_FALSE(store.isExists("nothing.tamber"));
  engine::Result<std::string> text = store.ReadData("nothing.tamber");
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, "");
  EXPECT_TRUE(folder.Files().empty());
}

TEST_F(TBSaveDataTest, ReadsAFileMadeByAnotherXxteaLibrary) {
  // tests/data/saves/ThirdParty.tamber was enciphered by an independent
  // implementation under the default package identifier.
  const std::string path = std::string(LOCKWISE_TEST_DATA_DIR) + "/saves/ThirdParty.tamber";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  // Put copies the cipher as it is, so the store has to decipher bytes it did not produce.
  folder.Put("UserData.tamber", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  engine::Result<std::string> text = store.ReadData("UserData.tamber");
  ASSERT_TRUE(text.ok()) << text.message();
  EXPECT_NE(text->find("\"s2\":{\"ID\":\"s2\",\"Type\":1"), std::string::npos) << *text;
}

// Both the key in use and the one the file was written with must stay out of the message, since
// errors may be logged.
TEST_F(TBSaveDataTest, WrongKeyOrDamageIsAnErrorThatNamesNoKey) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "{\"IsFirst\":false}").ok());
  store.Init("com.other.game");
  engine::Result<std::string> wrongKey = store.ReadData("UserData.tamber");
  EXPECT_FALSE(wrongKey.ok());
  EXPECT_EQ(wrongKey.message().find("com.other.game"), std::string::npos);
  EXPECT_EQ(wrongKey.message().find(kKey), std::string::npos);
  // Back to the right key, so the failure below comes from the missing byte alone.
  store.Init(kKey);
  std::vector<uint8_t> bytes = folder.Bytes("UserData.tamber");
  bytes.pop_back();
  folder.Put("UserData.tamber", bytes);
  EXPECT_FALSE(store.ReadData("UserData.tamber").ok());
}

TEST_F(TBSaveDataTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // The explicit length keeps the embedded null; as a plain literal the name would end at "a". The
  // last entry is refused for its 201 characters.
  const std::string escapes[] = {"",
                                 ".",
                                 "..",
                                 "../UserData.tamber",
                                 "sub/UserData.tamber",
                                 "/tmp/UserData.tamber",
                                 "..\\UserData.tamber",
                                 std::string("a\0b", 3),
                                 "line\nbreak",
                                 std::string(201, 'x')};
  // The name check must hold at each entry point, not just in IsValidName.
  for (const std::string& name : escapes) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(TBSaveData::IsValidName(name));
    EXPECT_FALSE(store.WriteData(name, "{}").ok());
    EXPECT_FALSE(store.ReadData(name).ok());
    EXPECT_FALSE(store.isExists(name));
    EXPECT_FALSE(store.MoveAside(name).ok());
  }
  EXPECT_TRUE(folder.Files().empty());
  // "../UserData.tamber" would have put its temporary file here, beside the data folder.
  EXPECT_FALSE(std::filesystem::exists(folder.dir().parent_path() / "UserData.tamber.tmp"));
  for (const char* fine : {"UserData.tamber", "Slot 2.tamber", "存档.tamber", ".hidden"})
    EXPECT_TRUE(TBSaveData::IsValidName(fine)) << fine;
}

TEST_F(TBSaveDataTest, SymbolicLinksAreNeverFollowedOutOfTheFolder) {
  char pattern[] = "/tmp/lockwise-outside-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path outside = pattern;  // stands for any folder elsewhere
  const std::filesystem::path victim = outside / "victim";
  // The unnamed stream closes at the end of this statement, so the content is on file before the
  // links are made.
  std::ofstream(victim) << "precious";
  const std::filesystem::path data = folder.dir();
  // Planted under the name a write uses for its temporary file. The write must succeed without
  // writing through the link.
  std::filesystem::create_symlink(victim, data / "UserData.tamber.tmp");
  ASSERT_TRUE(store.WriteData("UserData.tamber", "new save").ok());
  std::filesystem::create_symlink(victim, data / "Other.tamber");
  // A link in place of the save itself is refused, even though its target exists and is readable.
  EXPECT_FALSE(store.ReadData("Other.tamber").ok());
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "precious");
  EXPECT_EQ(*store.ReadData("UserData.tamber"), "new save");
  std::filesystem::remove_all(outside);
}

// A write turns the save it replaces into the backup, so the first write makes none, the second
// keeps "one" and the third keeps "two". A single backup is held, and "one" is gone by then.
TEST_F(TBSaveDataTest, PreviousGoodSaveBecomesTheBackup) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "one").ok());
  EXPECT_FALSE(store.HasBackup("UserData.tamber"));
  ASSERT_TRUE(store.WriteData("UserData.tamber", "two").ok());
  ASSERT_TRUE(store.WriteData("UserData.tamber", "three").ok());
  EXPECT_EQ(*store.ReadData("UserData.tamber"), "three");
  EXPECT_EQ(*store.ReadBackup("UserData.tamber"), "two");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"UserData.tamber", "UserData.tamber.bak"}));
}

TEST_F(TBSaveDataTest, DamagedSaveNeverPushesOutTheBackup) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "good one").ok());
  ASSERT_TRUE(store.WriteData("UserData.tamber", "good two").ok());
  // Replaces "good two" with bytes that do not decipher. The next write must not rotate them into
  // the backup, which would cost the last readable copy, "good one".
  folder.Put("UserData.tamber", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  ASSERT_TRUE(store.WriteData("UserData.tamber", "new").ok());
  EXPECT_EQ(*store.ReadBackup("UserData.tamber"), "good one");
  EXPECT_EQ(*store.ReadData("UserData.tamber"), "new");
}

TEST_F(TBSaveDataTest, MovingAsideKeepsEveryFileUnderAFreshName) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "first").ok());
  engine::Result<std::string> a = store.MoveAside("UserData.tamber");
  ASSERT_TRUE(a.ok()) << a.message();
  EXPECT_EQ(*a, "UserData.tamber.broken-1");
  ASSERT_TRUE(store.WriteData("UserData.tamber", "second").ok());
  ASSERT_TRUE(store.WriteData("UserData.tamber", "third").ok());
  // The number 1 is taken, so the next one is used. The save now holds "third" and its backup
  // "second".
  EXPECT_EQ(*store.MoveAside("UserData.tamber"), "UserData.tamber.broken-2");
  // Backups are numbered by their own name, so this starts at 1 again.
  EXPECT_EQ(*store.MoveBackupAside("UserData.tamber"), "UserData.tamber.bak.broken-1");
  EXPECT_FALSE(store.isExists("UserData.tamber"));
  EXPECT_FALSE(store.HasBackup("UserData.tamber"));
  // Moving renames the file without touching its content, so it still deciphers with the same key.
  EXPECT_EQ(*TBEncrypt::DecryptToString(folder.Bytes("UserData.tamber.broken-1"), std::string_view(kKey)),
            "first");
  EXPECT_EQ(*TBEncrypt::DecryptToString(folder.Bytes("UserData.tamber.broken-2"), std::string_view(kKey)),
            "third");
  EXPECT_FALSE(store.MoveAside("UserData.tamber").ok());  // nothing left to move
}

TEST_F(TBSaveDataTest, AResetStartsTheStoreAfreshWhereItIs) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "doc").ok());
  ASSERT_GT(store.writeCount(), 0u);
  engine::StateReset::ResetAll();
  // The reset works in place: references taken before it, like the fixture's, stay valid.
  EXPECT_EQ(&TBSaveData::SP(), &store);
  EXPECT_EQ(store.writeCount(), 0u);
}

TEST_F(TBSaveDataTest, FailedWriteLeavesTheOldSaveAndNoTemporaryFile) {
  ASSERT_TRUE(store.WriteData("UserData.tamber", "kept").ok());
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directory(folder / "UserData.tamber.tmp");
  // The count covers successful writes, so the failed one must leave it unchanged.
  const uint64_t writes = store.writeCount();
  EXPECT_FALSE(store.WriteData("UserData.tamber", "lost").ok());
  EXPECT_EQ(store.writeCount(), writes);
  std::filesystem::remove(folder / "UserData.tamber.tmp");
  EXPECT_EQ(*store.ReadData("UserData.tamber"), "kept");
  // There is no backup either: the failed write did not touch the existing save.
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"UserData.tamber"}));
}

}  // namespace
}  // namespace Tamber
