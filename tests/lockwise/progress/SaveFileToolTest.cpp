/*
 * Checks the pair of functions that turn save JSON into an enciphered save file and back, working
 * on plain file paths. EncodeSaveFile reads a text file and refuses JSON the game would not load
 * unless its last argument is true. DecodeSaveFile returns the text together with a shapeProblem
 * that is empty when the game could load it. Failures come back as a status or result with a
 * message, and the tests check what it says.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBEncrypt.h"
#include "lockwise/progress/SaveFileTool.h"
#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

// The third-party fixture is enciphered with this key too, so a different value here makes its
// test fail.
constexpr const char* kKey = "com.tamber.lockwise";

class SaveFileToolTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Binary mode writes the text byte for byte. The temporary stream closes at the end of the
  // statement, so the file is complete before the tool opens it.
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }
  savetest::SaveTestFolder dir;
};

TEST_F(SaveFileToolTest, EncodeThenDecodeGivesBackTheSameText) {
  const std::string json = UserDataToJson(UserData{});
  WriteText("in.json", json);
  ASSERT_TRUE(EncodeSaveFile(Path("in.json"), Path("UserData.tamber"), kKey, false).ok());
  // Comparing bytes works only because the same text and key encipher to the same result every
  // time.
  EXPECT_EQ(dir.Bytes("UserData.tamber"), Tamber::TBEncrypt::Encrypt(json, std::string_view(kKey)));
  EXPECT_FALSE(dir.Has("UserData.tamber.tmp"));
  engine::Result<DecodedSave> back = DecodeSaveFile(Path("UserData.tamber"), kKey);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->json, json);
  EXPECT_TRUE(back->shapeProblem.empty());
}

TEST_F(SaveFileToolTest, DecodeReadsTheThirdPartyFixture) {
  engine::Result<DecodedSave> d =
      DecodeSaveFile(std::string(LOCKWISE_TEST_DATA_DIR) + "/saves/ThirdParty.tamber", kKey);
  ASSERT_TRUE(d.ok()) << d.message();
  std::ifstream in(std::string(LOCKWISE_TEST_DATA_DIR) + "/saves/ThirdParty.json");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(d->json, expected);
}

// The files fail at successive stages: opening, size, deciphering and parsing. "other" is a proper
// enciphered file under a different key and gets the same message as three stray bytes, while
// "text" deciphers well but holds no JSON.
TEST_F(SaveFileToolTest, BadInputIsAnErrorThatSaysWhy) {
  dir.Put("short", {1, 2, 3});
  dir.Put("empty", {});
  dir.Put("text", Tamber::TBEncrypt::Encrypt(std::string_view("plain words"), std::string_view(kKey)));
  dir.Put("other", Tamber::TBEncrypt::Encrypt(std::string_view("{}"), std::string_view("com.x.y")));
  const struct {
    const char* file;
    const char* mentions;
  } cases[] = {{"nothing-here", "cannot open"},
               {"empty", "is empty"},
               {"short", "does not decipher"},
               {"other", "does not decipher"},
               {"text", "not JSON"}};
  for (const auto& c : cases) {
    engine::Result<DecodedSave> d = DecodeSaveFile(Path(c.file), kKey);
    ASSERT_FALSE(d.ok()) << c.file;
    EXPECT_NE(d.message().find(c.mentions), std::string::npos) << d.message();
  }
}

// Opening a fifo for reading can wait forever for a writer, and /dev/zero never ends, so the kind
// of file has to be settled before any reading. Encoding passes true to show that the flag does
// not lift this check.
TEST_F(SaveFileToolTest, WhatIsNotARegularFileIsRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  for (const std::string& file : {Path("fifo"), Path("folder"), std::string("/dev/zero")}) {
    SCOPED_TRACE(file);
    engine::Result<DecodedSave> d = DecodeSaveFile(file, kKey);
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.message(), "\"" + file + "\" is not a regular file");
    engine::Status e = EncodeSaveFile(file, Path("out"), kKey, true);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.message(), "\"" + file + "\" is not a regular file");
  }
  EXPECT_FALSE(dir.Has("out"));
}

// 1e999 is valid JSON syntax but lies beyond the largest double, about 1.8e308. Both directions
// must return an error that starts the parser's message with the path.
TEST_F(SaveFileToolTest, ANumberBeyondADoubleIsAnErrorNamingTheFile) {
  const std::string text =
      R"({"IsFirst":false,"IsGuide":false,"SoundVolume":1e999,"IsSound":false,"Levels":{},"Achievements":[]})";
  WriteText("huge.json", text);
  engine::Status e = EncodeSaveFile(Path("huge.json"), Path("out"), kKey, false);
  ASSERT_FALSE(e.ok());
  EXPECT_NE(e.message().find(Path("huge.json") + ": number overflow parsing '1e999'"), std::string::npos)
      << e.message();

  // Enciphered directly, because EncodeSaveFile has just refused this text.
  dir.Put("huge.tamber", Tamber::TBEncrypt::Encrypt(std::string_view(text), std::string_view(kKey)));
  engine::Result<DecodedSave> d = DecodeSaveFile(Path("huge.tamber"), kKey);
  ASSERT_FALSE(d.ok());
  EXPECT_NE(d.message().find(Path("huge.tamber") + ": number overflow parsing '1e999'"), std::string::npos)
      << d.message();
}

// Valid JSON of the wrong shape still counts as a successful decode, so ok() alone does not mean
// the game would load it. Callers have to look at shapeProblem as well, which here names the
// missing IsGuide.
TEST_F(SaveFileToolTest, DecodeNotesJsonTheGameWouldNotLoad) {
  dir.Put("odd", Tamber::TBEncrypt::Encrypt(std::string_view("{\"IsFirst\":true}"), std::string_view(kKey)));
  engine::Result<DecodedSave> d = DecodeSaveFile(Path("odd"), kKey);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d->json, "{\"IsFirst\":true}");
  EXPECT_NE(d->shapeProblem.find("IsGuide"), std::string::npos) << d->shapeProblem;
}

// "[1]" parses, but it is an array and not the object a save needs. With the flag set it is
// written unchanged.
TEST_F(SaveFileToolTest, EncodeRefusesTextTheGameWouldNotLoadUnlessAskedTo) {
  WriteText("odd.json", "[1]");
  engine::Status refused = EncodeSaveFile(Path("odd.json"), Path("out"), kKey, false);
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(dir.Has("out"));
  ASSERT_TRUE(EncodeSaveFile(Path("odd.json"), Path("out"), kKey, true).ok());
  EXPECT_EQ(*Tamber::TBEncrypt::DecryptToString(dir.Bytes("out"), std::string_view(kKey)), "[1]");
  // The flag waives only the shape check: a missing input or output folder still fails.
  EXPECT_FALSE(EncodeSaveFile(Path("missing.json"), Path("out2"), kKey, true).ok());
  EXPECT_FALSE(EncodeSaveFile(Path("odd.json"), Path("no-such-dir/out"), kKey, true).ok());
}

}  // namespace
}  // namespace lockwise
