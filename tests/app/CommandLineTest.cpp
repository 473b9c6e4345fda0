/*
 * Checks how argument lists become an Invocation, or a message with an exit code, and how the
 * resource folder is chosen. Most tests walk a table of argument lists through ParseCommandLine,
 * which returns its output as text, so nothing is launched or printed. Lists that must succeed go
 * through Parsed(), which reports a refusal and hands back the invocation; refusals, help and
 * version inspect the raw result. Joined() labels each case in a failure message.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "engine/log/GccWarnings.h"

namespace lockwise::app {
namespace {

using Args = std::vector<std::string>;

// Brackets each argument so that empty ones and inner spaces stay visible: {"--scene", ""} becomes
// "[--scene] []".
std::string Joined(const Args& args) {
  std::string s;
  // GCC 12 false positive on inlined "..." + std::string, PR 105329.
  ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
  for (const std::string& a : args) s += (s.empty() ? "" : " ") + ("[" + a + "]");
  ENGINE_GCC_IGNORE_END
  return s.empty() ? "(none)" : s;
}

// A refusal is recorded as a failure and a default Invocation is returned, so the calling test
// goes on without reading an empty optional. ASSERT macros cannot be used here, because they
// return from a void function only.
Invocation Parsed(const Args& args) {
  ParsedCommandLine p = ParseCommandLine(args);
  EXPECT_TRUE(p.invocation) << Joined(args) << ": " << p.err;
  EXPECT_EQ(p.err, "");
  return p.invocation.value_or(Invocation{});
}

// One argument list and the settings expected from it. An empty dataDir or lang stands for the
// platform's default; the other fields are always compared as written.
struct PlatformCase {
  Args args;
  std::string dataDir, lang, package;
  int w, h;
  bool headless;
};

// The language rows fix the normal form: "zh_TW.UTF-8" loses its encoding and becomes "zh-tw",
// "ja-JP" loses its region, and "jp" is taken as "ja". The screen rows accept a capital X and
// sizes from 1 up to 16384, the last value before the refusals in the test further down.
TEST(CommandLine, AcceptsEveryPlatformOptionInBothForms) {
  const PlatformCase cases[] = {
      {{}, "", "", "com.tamber.lockwise", 640, 1136, false},
      {{"--headless"}, "", "", "com.tamber.lockwise", 640, 1136, true},
      {{"--headless=true"}, "", "", "com.tamber.lockwise", 640, 1136, true},
      {{"--data-dir", "/tmp/x y"}, "/tmp/x y", "", "com.tamber.lockwise", 640, 1136, false},
      {{"--data-dir=rel/dir"}, "rel/dir", "", "com.tamber.lockwise", 640, 1136, false},
      {{"--lang", "zh_TW.UTF-8"}, "", "zh-tw", "com.tamber.lockwise", 640, 1136, false},
      {{"--lang=ja-JP"}, "", "ja", "com.tamber.lockwise", 640, 1136, false},
      {{"--lang", "jp"}, "", "ja", "com.tamber.lockwise", 640, 1136, false},
      {{"--screen", "320x568"}, "", "", "com.tamber.lockwise", 320, 568, false},
      {{"--screen=1X2"}, "", "", "com.tamber.lockwise", 1, 2, false},
      {{"--package", "org.example.game_2"}, "", "", "org.example.game_2", 640, 1136, false},
      {{"--headless", "--screen", "16384x16384", "--lang", "KO", "--package", "a.b"},
       "",
       "ko",
       "a.b",
       16384,
       16384,
       true},
  };
  // Asked for at run time, so the table need not spell out a data folder or language.
  const engine::PlatformSettings defaults = engine::DefaultPlatformSettings();
  for (const PlatformCase& c : cases) {
    // Each line both after "play" and without a command: play is the default.
    Args explicitPlay = c.args;
    // The row without arguments becomes "play" alone, so the bare command is covered too.
    explicitPlay.insert(explicitPlay.begin(), "play");
    for (const Args& args : {c.args, explicitPlay}) {
      // Adds the argument list to every failure in this scope; without it a failing row could not
      // be told from the others.
      SCOPED_TRACE(Joined(args));
      const Invocation inv = Parsed(args);
      const engine::PlatformSettings& s = inv.run.platform;
      EXPECT_EQ(inv.command, Command::Play);
      EXPECT_EQ(s.dataDir, c.dataDir.empty() ? defaults.dataDir : c.dataDir);
      EXPECT_EQ(s.language, c.lang.empty() ? defaults.language : c.lang);
      EXPECT_EQ(s.packageId, c.package);
      EXPECT_EQ(s.screenWidth, c.w);
      EXPECT_EQ(s.screenHeight, c.h);
      EXPECT_EQ(s.headless, c.headless);
    }
  }
}

// Each block parses one command and reads back the part of the Invocation that belongs to it: run
// for play and shot, and save, lint, graph or solve for the rest. Both "--name value" and
// "--name=value" are mixed in on purpose of coverage.
TEST(CommandLine, FillsEachCommandsOwnOptions) {
  Invocation play = Parsed({"play", "--frames=7", "--scene", "Title", "--resources", "/r"});
  EXPECT_EQ(play.command, Command::Play);
  EXPECT_EQ(play.run.frames, 7);
  EXPECT_EQ(play.run.scene, "Title");
  EXPECT_EQ(play.run.resources, "/r");
  // Without --frames the count is -1, which cannot be confused with a given one, since only
  // positive numbers are accepted.
  EXPECT_EQ(Parsed({}).run.frames, -1);
  EXPECT_FALSE(play.run.draw);
  // No command is named here, so play's own options also work when play is only implied.
  Invocation drawn = Parsed({"--headless", "--draw", "--stats"});
  EXPECT_TRUE(drawn.run.draw);
  EXPECT_TRUE(drawn.run.stats);
  // Recording and replaying may be combined in one run.
  Invocation recorded = Parsed({"--headless", "--record", "out.jsonl", "--replay=in.jsonl"});
  EXPECT_EQ(recorded.run.record, "out.jsonl");
  EXPECT_EQ(recorded.run.replay, "in.jsonl");

  // Platform options mix freely with the command's own, before and after the scene.
  Invocation shot = Parsed(
      {"shot", "--headless", "Room", "--out", "a.png", "--lang=ko", "--frames", "3", "--screen", "64x114"});
  // The scene is found by position although options stand on both sides of it, and "Room" is not
  // taken as a value of --headless, which is a flag.
  EXPECT_EQ(shot.command, Command::Shot);
  EXPECT_EQ(shot.run.scene, "Room");
  EXPECT_EQ(shot.run.out, "a.png");
  EXPECT_EQ(shot.run.frames, 3);
  EXPECT_EQ(shot.run.platform.language, "ko");
  EXPECT_EQ(shot.run.platform.screenWidth, 64);

  Invocation decode = Parsed({"save", "decode", "UserData.tamber"});
  EXPECT_EQ(decode.command, Command::SaveDecode);
  EXPECT_EQ(decode.save.file, "UserData.tamber");
  EXPECT_EQ(decode.save.key, "com.tamber.lockwise");  // the package id by default

  Invocation encode = Parsed({"save", "encode", "in.json", "--out=s.tamber", "--key", "k", "--raw"});
  EXPECT_EQ(encode.command, Command::SaveEncode);
  EXPECT_EQ(encode.save.file, "in.json");
  EXPECT_EQ(encode.save.out, "s.tamber");
  EXPECT_EQ(encode.save.key, "k");
  EXPECT_TRUE(encode.save.raw);
  // The same command without the flag, to show that raw is not simply always true.
  EXPECT_FALSE(Parsed({"save", "encode", "in.json", "--out", "s"}).save.raw);

  Invocation lint = Parsed({"lint", "--resources", "/content"});
  EXPECT_EQ(lint.command, Command::Lint);
  EXPECT_EQ(lint.lint.resources, "/content");

  Invocation graph = Parsed({"graph", "Level1", "--out", "level1.svg", "--resources", "/content"});
  EXPECT_EQ(graph.command, Command::Graph);
  EXPECT_EQ(graph.graph.scene, "Level1");
  EXPECT_EQ(graph.graph.out, "level1.svg");
  EXPECT_EQ(graph.graph.resources, "/content");
  // The second accepted ending; any other, such as .png, is refused in the next test.
  EXPECT_EQ(Parsed({"graph", "Level1", "--out=level1.dot"}).graph.out, "level1.dot");

  Invocation solve = Parsed({"solve", "s1", "--prove", "--json", "--stats", "--walkthrough", "--out=s1.jsonl",
                             "--resources", "/c"});
  EXPECT_EQ(solve.command, Command::Solve);
  EXPECT_EQ(solve.solve.level, "s1");
  EXPECT_TRUE(solve.solve.prove && solve.solve.json && solve.solve.stats && solve.solve.walkthrough);
  EXPECT_EQ(solve.solve.out, "s1.jsonl");
  EXPECT_EQ(solve.solve.resources, "/c");
  // Flags are off unless given, checked on prove as the example.
  EXPECT_FALSE(Parsed({"solve", "s2"}).solve.prove);
}

// A refused line must give no invocation, exit code 2, nothing on the normal output and an error
// text that names the problem.
TEST(CommandLine, RefusesUsageErrorsWithExitTwoNamingTheProblem) {
  // Each message is a fragment that must occur in the error text. Some rows fix the wording with
  // the command's name in front, others only the option at fault. The screen rows cover a missing
  // side, zero, signs, spaces, a third number, 16385 as one past the limit and a number too large
  // for 32 bits. An option is not swallowed as another's value, as in "--data-dir --headless", and
  // --replay excludes --frames, --screen and --lang whichever comes first.
  const std::pair<Args, std::string> cases[] = {
      {{"--screen", "640"}, "lockwise play: --screen: '640' is not WIDTHxHEIGHT"},
      {{"--screen", "640x"}, "--screen"},
      {{"--screen", "x1136"}, "--screen"},
      {{"--screen", "0x100"}, "--screen"},
      {{"--screen", "-640x1136"}, "--screen"},
      {{"--screen", "640x1136x2"}, "--screen"},
      {{"--screen", "640 x 1136"}, "--screen"},
      {{"--screen", "16385x100"}, "--screen"},
      {{"--screen", "99999999999x1"}, "--screen"},
      {{"--screen", "+64x64"}, "--screen"},
      {{"--screen"}, "--screen"},
      {{"--lang", "C"}, "lockwise play: --lang: 'C' is not a language tag"},
      {{"--lang", "english!"}, "--lang"},
      {{"--lang", "zh__CN"}, "--lang"},
      {{"--lang="}, "--lang"},
      {{"--data-dir"}, "--data-dir"},
      {{"--data-dir="}, "--data-dir"},
      {{"--data-dir", "--headless"}, "--data-dir needs a value, not the option --headless"},
      {{"shot", "Room", "--out", "--frames", "2"}, "--out needs a value"},
      {{"--package", "lockwise"}, "lockwise play: --package: 'lockwise' is not a package id"},
      {{"--package", "com..x"}, "--package"},
      {{"--package", "com.1x"}, "--package"},
      {{"--package", "com.x/../y"}, "--package"},
      {{"--headless=yes"}, "headless was given a disallowed flag override"},
      {{"--fullscreen"}, "--fullscreen"},
      {{"--frames", "0"}, "lockwise play: --frames needs a positive whole number, got \"0\""},
      {{"--frames", "1.5"}, "--frames needs a positive whole number"},
      {{"--frames", "99999999999999999999"}, "--frames needs a positive whole number"},
      {{"play", "--scene", ""}, "lockwise play: --scene needs a scene name, got \"\""},
      {{"play", "extra"}, "lockwise play: The following argument was not expected: extra"},
      {{"--record", ""}, "lockwise play: --record needs a non-empty value"},
      {{"--replay", "--headless"}, "--replay needs a value, not the option --headless"},
      {{"--replay", "r.jsonl", "--frames", "3"}, "lockwise play: --frames excludes --replay"},
      {{"--screen", "64x64", "--replay", "r.jsonl"}, "lockwise play: --screen excludes --replay"},
      {{"--replay", "r.jsonl", "--lang", "ja"}, "lockwise play: --lang excludes --replay"},
      {{"nonsense"}, "lockwise: The following argument was not expected: nonsense"},
      {{"shot", "", "--out", "a.png"}, "lockwise shot: the scene name is empty"},
      {{"shot", "--out", "a.png"}, "lockwise shot: scene is required"},
      {{"shot", "Room"}, "lockwise shot: --out is required"},
      {{"shot", "Room", "Other", "--out", "a.png"}, "Other"},
      {{"save"}, "lockwise save: A subcommand is required"},
      {{"save", "decode"}, "lockwise save decode: file is required"},
      {{"save", "decode", "f", "--raw"}, "--raw"},
      {{"save", "decode", "f", "--out", "o"}, "--out"},
      {{"save", "encode", "in.json"}, "lockwise save encode: --out is required"},
      {{"save", "encode", "in.json", "--out"}, "--out"},
      {{"save", "wipe", "f"}, "lockwise save: "},
      {{"lint", "--resources"}, "lockwise lint: --resources"},
      {{"lint", "--resources", ""}, "--resources needs a non-empty value"},
      {{"lint", "Resources"}, "lockwise lint: The following argument was not expected: Resources"},
      {{"graph", "--out", "a.svg"}, "lockwise graph: scene is required"},
      {{"graph", "Room"}, "lockwise graph: --out is required"},
      {{"graph", "", "--out", "a.svg"}, "lockwise graph: the scene name is empty"},
      {{"graph", "Room", "--out", "a.png"},
       "lockwise graph: --out: 'a.png' ends neither in .svg nor in .dot"},
      {{"solve"}, "lockwise solve: level is required"},
      {{"solve", ""}, "lockwise solve: the level needs a non-empty value"},
      {{"solve", "s1", "--out"}, "lockwise solve: --out"},
      {{"solve", "s1", "--prove=no"}, "prove was given a disallowed flag override"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(Joined(args));
    const ParsedCommandLine p = ParseCommandLine(args);
    // No invocation means the caller has nothing to run.
    EXPECT_FALSE(p.invocation);
    EXPECT_EQ(p.exitCode, 2);
    EXPECT_EQ(p.out, "");
    // Searches instead of comparing, so text around the fragment may change; the whole error is
    // printed on failure.
    EXPECT_NE(p.err.find(message), std::string::npos) << p.err;
  }
}

// Help also yields no invocation, but unlike a usage error it exits with 0 and puts its text in
// out, leaving err empty.
TEST(CommandLine, EachCommandHasItsOwnHelp) {
  // Each word must appear somewhere in the help text, in any order. "--headless --help" must list
  // --scene, so a play option before --help still leads to help that covers play's options.
  const std::pair<Args, std::vector<std::string>> cases[] = {
      {{"--help"},
       {"play", "shot", "save", "lint", "graph", "solve", "--version", "lockwise --headless",
        "Resources/Docs"}},
      {{"solve", "--help"}, {"--prove", "--json", "--stats", "--walkthrough", "--out", "LOCKWISE_RESOURCES"}},
      {{"-h"}, {"play", "shot", "save"}},
      {{"play", "--help"}, {"--headless", "--scene", "--data-dir", "LOCKWISE_RESOURCES"}},
      {{"--headless", "--help"}, {"--scene"}},
      {{"shot", "--help"}, {"--out", "--screen", "LOCKWISE_RESOURCES"}},
      {{"lint", "--help"}, {"--resources", "LOCKWISE_RESOURCES", "exit 1 on an error"}},
      {{"graph", "--help"}, {"scene", "--out", "FILE.svg", "FILE.dot", "PATH", "LOCKWISE_RESOURCES"}},
      {{"save", "--help"}, {"decode <file>", "encode <json-file> --out <file>", "--raw"}},
      {{"save", "encode", "--help"}, {"--out", "--raw", "--key", "com.tamber.lockwise"}},
  };
  for (const auto& [args, words] : cases) {
    SCOPED_TRACE(Joined(args));
    const ParsedCommandLine p = ParseCommandLine(args);
    EXPECT_FALSE(p.invocation);
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_EQ(p.err, "");
    // Prints the missing word, since one row checks several.
    for (const std::string& word : words) EXPECT_NE(p.out.find(word), std::string::npos) << word;
  }
  // The top level's help leaves the save options to save's own help.
  EXPECT_EQ(ParseCommandLine({"--help"}).out.find("--raw"), std::string::npos);
}

TEST(CommandLine, PrintsTheProjectVersion) {
  const ParsedCommandLine p = ParseCommandLine({"--version"});
  EXPECT_FALSE(p.invocation);
  EXPECT_EQ(p.exitCode, 0);
  // LOCKWISE_VERSION has to be a string literal macro, because it is joined to its neighbours at
  // compile time. The comparison is exact, final newline included.
  EXPECT_EQ(p.out, "lockwise " LOCKWISE_VERSION "\n");
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The 1 lets setenv replace a value that is already there. The destructor unsets the variable,
  // whatever it held before.
  ScopedEnv(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ~ScopedEnv() { unsetenv(name_); }
  // Not copyable: a copy going out of scope would unset the variable while the first object still
  // needs it.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
};

TEST(CommandLine, ResourcesComeFromTheOptionBeforeTheEnvironment) {
  // Clears a value inherited from the shell that runs the tests, which would otherwise break the
  // empty result expected next.
  unsetenv("LOCKWISE_RESOURCES");
  EXPECT_EQ(Parsed({"play"}).run.resources, "");
  // Lives until the end of the test, so every check below runs with the variable set and the two
  // with --resources show that the option wins.
  ScopedEnv env("LOCKWISE_RESOURCES", "/from/env");
  EXPECT_EQ(Parsed({"play"}).run.resources, "/from/env");
  EXPECT_EQ(Parsed({"shot", "Room", "--out", "a.png"}).run.resources, "/from/env");
  EXPECT_EQ(Parsed({"play", "--resources=/from/option"}).run.resources, "/from/option");
  // lint keeps its folder in its own options and not in run, so the same order is checked there
  // separately.
  EXPECT_EQ(Parsed({"lint"}).lint.resources, "/from/env");
  EXPECT_EQ(Parsed({"lint", "--resources=/from/option"}).lint.resources, "/from/option");
}

// The three arguments are the given, the installed and the built folder, in falling priority. Only
// the middle one has to exist as a folder to be chosen: "/given" and "/built" are expected back
// although the test creates neither.
TEST(ResourceRoot, PrefersTheGivenFolderThenTheInstalledOneThenTheBuiltOne) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(testing::TempDir()) / "resource-root-test";
  // Removes what an interrupted earlier run may have left; a path that does not exist is no error
  // here.
  fs::remove_all(base);
  const fs::path installed = base / "share/lockwise/Resources";
  const fs::path notAFolder = base / "file";
  fs::create_directories(installed);
  // The unnamed stream is destroyed at the end of the statement, so the file is written and closed
  // before the checks.
  std::ofstream(notAFolder) << "x";

  EXPECT_EQ(FindResourceRoot("/given", installed, "/built"), "/given");
  EXPECT_EQ(FindResourceRoot("", installed, "/built"), installed);
  EXPECT_EQ(FindResourceRoot("", base / "missing", "/built"), "/built");
  // The path exists but is a plain file, so a check for mere existence would wrongly choose it.
  EXPECT_EQ(FindResourceRoot("", notAFolder, "/built"), "/built");
  // An empty installed path is passed over like a missing one.
  EXPECT_EQ(FindResourceRoot("", "", "/built"), "/built");
  fs::remove_all(base);
}

}  // namespace
}  // namespace lockwise::app
