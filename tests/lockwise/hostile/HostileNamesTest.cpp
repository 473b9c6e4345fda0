// Hostile names and paths against every place that takes one: resource paths
// (asked for by code and named in content), scene names, save names, the
// data folder, URLs the game opens, and the same through the lockwise
// binary's command line. Each is refused with an error that names it in
// printable form, or, where a place takes such a name on purpose, handled
// as the row says.
//
// Names are compared byte for byte everywhere: two names that differ only in
// case or in Unicode normal form are two different names (a resource of the
// other spelling is missing, a save of the other spelling is another save),
// the same on every file system the game runs on.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/PrintableText.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBSaveData.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

enum class Place { Resource, Content, Scene, Save, DataDir, Url, CommandLineScene, CommandLineDataDir };

const char* const kPlaceNames[] = {
    "resource path", "content", "scene name",          "save name",
    "data folder",   "URL",     "--scene of lockwise", "--data-dir of lockwise"};

enum class Expect {
  Refused,   // an error that says it was refused
  Missing,   // an error that says there is no such thing
  Accepted,  // taken on purpose (see the row)
};

struct Row {
  Place place;
  const char* what;
  std::string input;  // "@" stands for the test's scratch folder
  Expect expect;
  const char* says;  // part of the error message; empty for Accepted
};

const std::string kNul("Known\0.txt", 10);
const std::string kLongName(300, 'a');
const std::string kLongPath = [] {
  std::string p;
  for (int i = 0; i < 60; ++i) p += "abcdefghijklmnopqrst/";
  return p + "x";
}();
const std::string kNfc = "Caf\xc3\xa9";   // "Café", é precomposed: the file's own name
const std::string kNfd = "Cafe\xcc\x81";  // "Café", e + combining acute

std::vector<Row> Rows() {
  return {
      // Resource paths asked for by code.
      {Place::Resource, "parent folder", "../outside", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "parent inside", "Scenes/../../outside", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "absolute", "/etc/passwd", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "drive", "C:/Windows/win", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "backslash", "Scenes\\..\\x", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "NUL", kNul, Expect::Refused, "refused unsafe path \"Known\\x00.txt\""},
      {Place::Resource, "escape sequence", "\x1b[2JKnown", Expect::Refused, "\\x1b[2JKnown"},
      {Place::Resource, "newline", "Known\nFAKE LOG LINE", Expect::Refused, "Known\\x0aFAKE"},
      {Place::Resource, "long name", kLongName, Expect::Refused, "refused unsafe path"},
      {Place::Resource, "long path", kLongPath, Expect::Refused, "bytes)"},
      {Place::Resource, "empty", "", Expect::Refused, "refused unsafe path"},
      {Place::Resource, "link to a file outside", "OutFile", Expect::Refused,
       "links outside the resource root"},
      {Place::Resource, "link to a folder outside", "OutDir/Secret", Expect::Refused,
       "links outside the resource root"},
      {Place::Resource, "case twin", "known", Expect::Missing, "missing resource \"known\""},
      {Place::Resource, "normal-form twin", kNfd, Expect::Missing, "missing resource"},
      {Place::Resource, "the real name", kNfc, Expect::Accepted, ""},
      // Resource paths named in content: a scene's prefab instance.
      {Place::Content, "parent folder", "../outside", Expect::Refused, "refused unsafe path"},
      {Place::Content, "absolute", "/etc/passwd", Expect::Refused, "refused unsafe path"},
      {Place::Content, "NUL", std::string("Pre\0fab", 7), Expect::Refused, "Pre\\x00fab"},
      {Place::Content, "link outside", "OutFile", Expect::Refused, "links outside the resource root"},
      {Place::Content, "long path", kLongPath, Expect::Refused, "refused unsafe path"},
      // Scene names.
      {Place::Scene, "parent folder", "../Configs/LevelCfg", Expect::Refused, "refused unsafe path"},
      {Place::Scene, "absolute", "/etc/passwd", Expect::Refused, "refused unsafe path"},
      {Place::Scene, "NUL", std::string("Room\0x", 6), Expect::Refused, "Room\\x00x"},
      {Place::Scene, "control character", "Ro\x01om", Expect::Refused, "Ro\\x01om"},
      {Place::Scene, "long name", kLongName, Expect::Refused, "refused unsafe path"},
      {Place::Scene, "empty", "", Expect::Refused, "refused unsafe path"},
      {Place::Scene, "link outside", "Out", Expect::Refused, "links outside the resource root"},
      {Place::Scene, "case twin", "room", Expect::Missing, "missing resource"},
      // Save names.
      {Place::Save, "parent folder", "../escaped.tamber", Expect::Refused, "refused save name"},
      {Place::Save, "absolute", "/tmp/x.tamber", Expect::Refused, "refused save name"},
      {Place::Save, "backslash", "..\\x.tamber", Expect::Refused, "refused save name"},
      {Place::Save, "dot dot", "..", Expect::Refused, "refused save name"},
      {Place::Save, "NUL", std::string("User\0Data", 9), Expect::Refused, "User\\x00Data"},
      {Place::Save, "newline", "User\nData", Expect::Refused, "User\\x0aData"},
      {Place::Save, "long name", kLongName, Expect::Refused, "refused save name"},
      {Place::Save, "empty", "", Expect::Refused, "refused save name"},
      {Place::Save, "link to a file outside", "Linked.tamber", Expect::Refused, "symbolic link"},
      {Place::Save, "case twin: another save", "userdata.tamber", Expect::Missing, ""},
      {Place::Save, "normal-form twin: another save", kNfd + ".tamber", Expect::Missing, ""},
      // The data folder is the user's own choice: relative, absolute and
      // through links it is taken (normalised); what cannot be a folder is not.
      {Place::DataDir, "control character", "@/da\x01ta", Expect::Refused, "da\\x01ta"},
      {Place::DataDir, "NUL", std::string("@/da\0ta", 7), Expect::Refused, "control characters"},
      {Place::DataDir, "escape sequence", "@/\x1b]0;x\x07", Expect::Refused, "control characters"},
      {Place::DataDir, "empty", "", Expect::Refused, "no persistent data folder"},
      {Place::DataDir, "a file", "@/afile", Expect::Refused, "Not a directory"},
      {Place::DataDir, "long name", "@/" + std::string(5000, 'd'), Expect::Refused, "bytes)"},
      {Place::DataDir, "parent folder, normalised", "@/sub/../data", Expect::Accepted, ""},
      {Place::DataDir, "link to a folder", "@/linkdir", Expect::Accepted, ""},
      // URLs: http and https to a host, nothing else, never through a shell.
      {Place::Url, "file", "file:///etc/passwd", Expect::Refused, ""},
      {Place::Url, "javascript", "javascript:alert(1)", Expect::Refused, ""},
      {Place::Url, "option", "--help", Expect::Refused, ""},
      {Place::Url, "shell", "https://x.com/$(reboot)`id`;ls", Expect::Accepted, ""},
      {Place::Url, "space", "https://x.com/a b", Expect::Refused, ""},
      {Place::Url, "newline", "https://x.com/\nrm", Expect::Refused, ""},
      {Place::Url, "NUL", std::string("https://x.com/\0y", 16), Expect::Refused, ""},
      {Place::Url, "no host", "https:///etc", Expect::Refused, ""},
      {Place::Url, "non-ASCII host", "https://ex\xc3\xa4mple.com", Expect::Refused, ""},
      {Place::Url, "long", "https://x.com/" + std::string(5000, 'u'), Expect::Refused, ""},
      {Place::Url, "plain https", "https://example.com/rate", Expect::Accepted, ""},
      // The binary's command line (argv cannot carry NUL).
      {Place::CommandLineScene, "parent folder", "../Configs/LevelCfg", Expect::Refused,
       "refused unsafe path"},
      {Place::CommandLineScene, "absolute", "/etc/passwd", Expect::Refused, "refused unsafe path"},
      {Place::CommandLineScene, "control character", "Fsm\x01Room", Expect::Refused, "Fsm\\x01Room"},
      {Place::CommandLineScene, "long name", std::string(3000, 's'), Expect::Refused, "refused unsafe path"},
      {Place::CommandLineScene, "case twin", "fsmroom", Expect::Missing,
       "missing resource \"Scenes/fsmroom\""},
      {Place::CommandLineDataDir, "control character", "@/da\x01ta", Expect::Refused, "da\\x01ta"},
      {Place::CommandLineDataDir, "a file", "@/afile", Expect::Refused, "Not a directory"},
  };
}

// A scratch resource root and a folder outside it.
class HostileNamesTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    lockwise::RegisterGameTypes();
    root = saves.dir() / "resources";
    outside = saves.dir() / "outside";
    fs::create_directories(root / "Scenes");
    fs::create_directories(outside);
    Put(root / "Known.txt", "known");
    Put(root / (kNfc + ".txt"), "cafe");
    Put(root / "Scenes/Room.scene.json", R"({"objects": []})");
    Put(outside / "secret.txt", "secret");
    Put(outside / "Secret.txt", "secret");
    Put(outside / "Out.scene.json", R"({"objects": []})");
    Put(outside / "OutFile.prefab.json", R"({"objects": [{"name": "x"}]})");
    fs::create_symlink(outside / "secret.txt", root / "OutFile.txt");
    fs::create_symlink(outside / "OutFile.prefab.json", root / "OutFile.prefab.json");
    fs::create_symlink(outside, root / "OutDir");
    fs::create_symlink(outside / "Out.scene.json", root / "Scenes/Out.scene.json");
    engine::Resources::SetRoot(root);
    Put(saves.dir() / "afile", "x");
    fs::create_directories(saves.dir() / "realdir");
    fs::create_symlink(saves.dir() / "realdir", saves.dir() / "linkdir");
    fs::create_symlink(outside / "secret.txt", saves.dir() / "Linked.tamber");
    store().Init("com.tamber.lockwise");
    ASSERT_TRUE(store().WriteData("UserData.tamber", "{}").ok());
    ASSERT_TRUE(store().WriteData(kNfc + ".tamber", "{}").ok());
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    EngineTest::TearDown();
  }

  static void Put(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static Tamber::TBSaveData& store() { return Tamber::TBSaveData::SP(); }
  std::string Scratch(const std::string& input) const {
    return input.rfind('@', 0) == 0 ? saves.dir().string() + input.substr(1) : input;
  }
  std::string JsonString(const std::string& s) const {
    std::string out = "\"";
    for (unsigned char c : s) {
      if (c < 0x20 || c == '"' || c == '\\') {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      } else {
        out += static_cast<char>(c);
      }
    }
    return out + "\"";
  }

  // What the place did with the input: "" when it took it, else its error.
  std::string Attempt(const Row& row) {
    switch (row.place) {
      case Place::Resource: {
        auto text = engine::Resources::TryLoad<engine::TextAsset>(row.input);
        return text.ok() ? "" : text.message();
      }
      case Place::Content: {
        Put(root / "Scenes/Hostile.scene.json",
            R"({"objects": [{"prefab": )" + JsonString(row.input) + "}]}");
        engine::Resources::ClearCache();
        engine::Status s = engine::SceneManager::LoadSceneNow("Hostile");
        if (!s.ok()) {
          EXPECT_THAT(s.message(), ::testing::HasSubstr("Hostile"));  // names the file
        }
        return s.ok() ? "" : s.message();
      }
      case Place::Scene: {
        engine::Status s = engine::SceneManager::LoadSceneNow(row.input);
        return s.ok() ? "" : s.message();
      }
      case Place::Save: {
        // Read before write: a link planted under a save's name is refused
        // when read, and the write replaces it instead of following it.
        engine::Result<std::string> read = store().ReadData(row.input);
        engine::Status written = store().WriteData(row.input, "{\"hostile\":1}");
        std::ifstream in(outside / "secret.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret")
            << "nothing is written through a link";
        if (!read.ok()) return read.message();
        if (!written.ok()) return written.message();
        // Another spelling of a save's name is another save: none yet, and
        // writing it leaves the others alone.
        const bool separate = read->empty() && store().ReadData("UserData.tamber").value() == "{}" &&
                              store().ReadData(kNfc + ".tamber").value() == "{}";
        return separate ? "missing: a separate save" : "twins share a file";
      }
      case Place::DataDir: {
        engine::PlatformSettings s;
        s.dataDir = Scratch(row.input);
        s.headless = true;
        const std::string error = engine::Application::Configure(s);
        if (error.empty() && row.input == "@/sub/../data") {
          EXPECT_EQ(engine::Application::PersistentDataPath(), saves.dir().string() + "/data");
        }
        RestoreDataDir();
        return error;
      }
      case Place::Url: {
        int opened = 0;
        engine::Application::SetUrlOpener([&](const std::string&) { return ++opened, true; });
        const bool ok = engine::Application::OpenURL(row.input);
        EXPECT_EQ(opened, ok ? 1 : 0);
        return ok ? "" : "refused";
      }
      case Place::CommandLineScene:
        return RunBinary({"play", "--headless", "--frames", "1", "--data-dir", (saves.dir() / "cli").string(),
                          "--scene", row.input});
      case Place::CommandLineDataDir:
        return RunBinary({"play", "--headless", "--frames", "1", "--data-dir", Scratch(row.input)});
    }
    return "unknown place";
  }

  void RestoreDataDir() {
    engine::PlatformSettings s;
    s.dataDir = saves.dir().string();
    s.headless = true;
    ASSERT_EQ(engine::Application::Configure(s), "");
  }

  // The lockwise binary started without a shell; its stderr when it failed.
  std::string RunBinary(std::vector<std::string> args) {
    args.insert(args.begin(), LOCKWISE_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const fs::path errFile = saves.dir() / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return "spawn failed";
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ifstream in(errFile);
    const std::string err{std::istreambuf_iterator<char>(in), {}};
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : err.empty() ? "failed silently" : err;
  }

  savetest::SaveTestFolder saves;
  fs::path root, outside;
};

TEST_F(HostileNamesTest, EveryPlaceRefusesHostileNamesWithAClearError) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(std::string(kPlaceNames[int(row.place)]) + ", " + row.what + ": \"" +
                 engine::PrintableText(row.input, 60) + "\"");
    const std::string error = Attempt(row);
    if (row.expect == Expect::Accepted) {
      EXPECT_EQ(error, "");
      continue;
    }
    ASSERT_NE(error, "");
    EXPECT_THAT(error, ::testing::HasSubstr(row.says));
    if (row.expect == Expect::Missing) {
      EXPECT_THAT(error,
                  ::testing::AnyOf(::testing::HasSubstr("missing"), ::testing::HasSubstr("not found")));
    }
    // One printable line, of a readable length.
    EXPECT_FALSE(engine::HasControlCharacter(error.substr(0, error.find_last_not_of('\n') + 1))) << error;
    EXPECT_LT(error.size(), 1000u) << engine::PrintableText(error);
  }
}

}  // namespace
