// The one log: levels, captures, the console and the capped file in the data
// folder.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::log::Capture;
using engine::log::Level;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Binary mode keeps the line ends as written. A file that cannot be opened gives an empty string,
// not an error.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogCaptureTest, RecordsLevelAndMessageOfEveryWriteWhileAlive) {
  Capture outer;
  engine::log::Debug("d");
  engine::log::Info("i");
  {
    // Captures nest: "w" is written while both are alive and lands in both, so the outer one ends
    // up with all four messages and the inner one with a single message.
    Capture inner;
    engine::log::Warn("w");
    EXPECT_THAT(inner.Messages(), ElementsAre("w"));
  }
  engine::log::Error("e");
  const std::vector<engine::log::Entry> entries = outer.entries();
  // Must be an ASSERT, because the loop below indexes want, which has four elements, by the size
  // of entries.
  ASSERT_EQ(entries.size(), 4u);
  const std::pair<Level, const char*> want[] = {
      {Level::Debug, "d"}, {Level::Info, "i"}, {Level::Warn, "w"}, {Level::Error, "e"}};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].level, want[i].first) << i;
    EXPECT_EQ(entries[i].message, want[i].second) << i;
  }
  // The level passed to Messages is a minimum, not an exact match: Warn returns the warning and
  // the error, and leaves out "d" and "i".
  EXPECT_THAT(outer.Messages(Level::Warn), ElementsAre("w", "e"));
  EXPECT_TRUE(outer.Has(Level::Warn, "w"));
  EXPECT_FALSE(outer.Has(Level::Error, "w"));
  outer.Clear();
  EXPECT_THAT(outer.Messages(), IsEmpty());
}

TEST(LogCaptureTest, ControlCharactersCannotBreakOrForgeALine) {
  Capture log;
  // Each control character comes out as a backslash, an x and two upper-case hex digits: the
  // newline as \x0A, escape as \x1B, delete as \x7F and the tab as \x09. Quotes and printable text
  // stay as they are, so one message remains one line.
  engine::log::Warn("save \"a\nb\": \x1b[31mred\x7f\tend");
  EXPECT_THAT(log.Messages(), ElementsAre("save \"a\\x0Ab\": \\x1B[31mred\\x7F\\x09end"));
}

TEST(LogCaptureTest, SeesMessagesFromOtherThreads) {
  Capture log;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // t is captured by value, since the loop changes its own copy while the threads run. Four
      // threads with 50 messages each make the 200 expected below.
      for (int i = 0; i < 50; ++i) engine::log::Info("thread " + std::to_string(t));
    });
  // All writers must have finished before the messages are counted, or the total would depend on
  // timing.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(log.Messages().size(), 200u);
}

TEST(LogConsoleTest, WritesLevelAndMessageToStderrUnlessACaptureIsAlive) {
  ::testing::internal::CaptureStderr();
  engine::log::Warn("to the console");
  {
    // While this capture is alive the error goes to it and not to stderr. It ends with the block,
    // so the Debug call after it is held back by its level alone.
    Capture quiet;
    engine::log::Error("only in the capture");
  }
  engine::log::Debug("below the console's level");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("[warning]"));
  EXPECT_THAT(err, HasSubstr("to the console\n"));
  EXPECT_THAT(err, ::testing::Not(HasSubstr("only in the capture")));
  EXPECT_THAT(err, ::testing::Not(HasSubstr("below the console's level")));
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable string. The real
    // folder name is in pattern after the call, which is why dir is set from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "lockwise-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // The sink is closed before its folder is deleted. This also runs after tests that closed it
    // themselves, so closing twice has to be accepted.
    engine::log::CloseFileSink();
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(LogFileTest, AppendsEveryLevelFromInfoWithItsLevelToLockwiseLog) {
  // Keeps the messages off stderr. A live capture does not stop the file sink, as the lines read
  // back below show.
  Capture quiet;
  ASSERT_TRUE(engine::log::OpenFileSink(dir.string()));
  engine::log::Info("first run");
  engine::log::CloseFileSink();
  // Opening the same folder again must append: "first run" has to survive and come before the text
  // of the second session.
  ASSERT_TRUE(engine::log::OpenFileSink(dir.string()));
  engine::log::Error("Fsm 'Lock' on 'Door': event loop");
  engine::log::Debug("not for the file");
  engine::log::CloseFileSink();
  engine::log::Warn("after closing");

  const std::string text = ReadAll(dir / "lockwise.log");
  EXPECT_THAT(text, HasSubstr("[info] first run\n"));
  EXPECT_THAT(text, HasSubstr("[error] Fsm 'Lock' on 'Door': event loop\n"));
  EXPECT_LT(text.find("first run"), text.find("event loop"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("not for the file")));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("after closing")));
}

TEST_F(LogFileTest, TheFileIsCappedAndOnlyTwoOldFilesAreKept) {
  Capture quiet;
  ASSERT_TRUE(engine::log::OpenFileSink(dir.string()));
  const std::string line(1000, 'x');
  // 4000 lines of 1000 characters are at least 4,000,000 bytes, while three files of 1,048,576
  // bytes hold 3,145,728. The oldest lines must therefore have been dropped, and a log that kept
  // everything would need a fourth file.
  for (int i = 0; i < 4000; ++i) engine::log::Info(line);  // about 4 MB
  engine::log::CloseFileSink();

  constexpr uintmax_t kCap = 1024 * 1024;
  for (const char* name : {"lockwise.log", "lockwise.1.log", "lockwise.2.log"}) {
    // An ASSERT, because file_size throws for a file that does not exist.
    ASSERT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_LE(fs::file_size(dir / name), kCap) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "lockwise.3.log"));
}

TEST_F(LogFileTest, ANonRegularFileInItsPlaceIsRefusedWithAWarning) {
  ASSERT_EQ(mkfifo((dir / "lockwise.log").c_str(), 0600), 0);  // opening it would block
  Capture log;
  EXPECT_FALSE(engine::log::OpenFileSink(dir.string()));
  // ElementsAre with a single matcher also demands that the refusal is reported once, with no
  // second warning beside it.
  EXPECT_THAT(log.Messages(Level::Warn), ElementsAre(HasSubstr("lockwise.log is not a regular file")));
  engine::log::Info("still logged");
  EXPECT_TRUE(log.Has(Level::Info, "still logged"));
}

TEST_F(LogFileTest, AFolderThatCannotBeOpenedIsReportedNotFatal) {
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the log is asked to use it as a folder.
  std::ofstream(dir / "plain") << "a file, not a folder";
  Capture log;
  EXPECT_FALSE(engine::log::OpenFileSink((dir / "plain").string()));
  EXPECT_THAT(log.Messages(Level::Warn), ElementsAre(HasSubstr("cannot open")));
}

}  // namespace
