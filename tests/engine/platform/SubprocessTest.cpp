// Finding a program on a PATH-style list and running it with an argument
// vector: arguments arrive as given, never read by a shell.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/Subprocess.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "lockwise-path-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer that ends in NUL.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
    dir = buf.data();
  }
  ~TempFolder() {
    // With an error_code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path operator/(const std::string& name) const { return dir / name; }
  fs::path dir;
};

void WriteFile(const fs::path& path, const std::string& text, bool executable) {
  // The unnamed stream closes at the semicolon, so the text is written out before the mode
  // changes.
  std::ofstream(path) << text;
  ::chmod(path.c_str(), executable ? 0755 : 0644);
}

TEST(SubprocessTest, FindsTheFirstExecutableFileOfThatNameOnThePath) {
  TempFolder folder;
  fs::create_directories(folder / "a");
  fs::create_directories(folder / "b");
  fs::create_directories(folder / "c" / "tool");  // a folder of that name
  WriteFile(folder / "a" / "tool", "#!/bin/sh\n", false);
  WriteFile(folder / "b" / "tool", "#!/bin/sh\n", true);
  // The search has to pass c (tool is a folder), a (mode 0644) and an empty entry before b
  // matches.
  const std::string path =
      (folder / "c").string() + ":" + (folder / "a").string() + "::" + (folder / "b").string();
  EXPECT_EQ(FindOnPath("tool", path.c_str()), (folder / "b" / "tool").string());
  EXPECT_EQ(FindOnPath("nothing", path.c_str()), "");
  // b/tool exists under this folder and is executable, yet a name with a slash is not looked up.
  EXPECT_EQ(FindOnPath("b/tool", folder.dir.string().c_str()), "");
  EXPECT_EQ(FindOnPath("tool", ""), "");
}

TEST(SubprocessTest, RunsWithTheArgumentsAsGivenAndTheInputOnStdin) {
  const std::string sh = FindOnPath("sh");
  ASSERT_FALSE(sh.empty());
  // Exit 0 only when the argument arrived whole and the input was read.
  const std::string check = "read line; [ \"$1\" = 'a b;$(false)' ] && [ \"$line\" = hello ]";
  // After -c and its script, sh takes the next argument as $0, so the one under test arrives as
  // $1.
  Result<int> ok = RunProgram(sh, {"-c", check, "sh", "a b;$(false)"}, "hello\n");
  ASSERT_TRUE(ok.ok()) << ok.message();
  EXPECT_EQ(*ok, 0);
  Result<int> other = RunProgram(sh, {"-c", check, "sh", "a b"}, "hello\n");
  ASSERT_TRUE(other.ok()) << other.message();
  EXPECT_EQ(*other, 1);
  // The script exits without reading its 1 MiB of input; that must still give the exit code, not
  // an error.
  Result<int> code = RunProgram(sh, {"-c", "exit 7"}, std::string(1 << 20, 'x'));
  ASSERT_TRUE(code.ok()) << code.message();
  EXPECT_EQ(*code, 7);
}

TEST(SubprocessTest, AProgramThatCannotStartIsAnError) {
  Result<int> missing = RunProgram("/nonexistent/program", {}, "");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().find("/nonexistent/program"), std::string::npos) << missing.message();
}

}  // namespace
}  // namespace engine
