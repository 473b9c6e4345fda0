// A writer process killed at random moments, many times over: after each
// kill the save (and its backup, when there is one) is a whole document.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>

#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBSaveData.h"

namespace Tamber {
namespace {

constexpr const char* kName = "UserData.tamber";

// Document n: its number and a body whose length and content follow from n,
// so a torn or mixed write cannot pass as whole.
std::string Doc(uint64_t n) {
  std::string body;
  const size_t len = 500 + (n * 7919) % 6000;
  body.reserve(len);
  for (size_t i = 0; i < len; ++i) body += static_cast<char>('a' + (n + i) % 26);
  return "{\"n\":" + std::to_string(n) + ",\"body\":\"" + body + "\"}";
}

bool IsWhole(const std::string& text, uint64_t* number) {
  if (text.rfind("{\"n\":", 0) != 0) return false;
  const uint64_t n = std::stoull(text.substr(5));
  if (number) *number = n;
  return text == Doc(n);
}

TEST(SaveCrashSafetyTest, WriterKilledMidWriteAlwaysLeavesAWholeSave) {
  savetest::SaveTestFolder folder;
  TBSaveData& store = TBSaveData::SP();
  store.Init("com.tamber.lockwise");
  ASSERT_TRUE(store.WriteData(kName, Doc(0)).ok());

  std::mt19937 rng(2024);
  std::set<uint64_t> seen;
  constexpr int kRounds = 120;
  for (int round = 1; round <= kRounds; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (uint64_t n = uint64_t(round) * 1000000;; ++n)
        if (!store.WriteData(kName, Doc(n)).ok()) ::_exit(3);
    }
    ::usleep(200 + rng() % 8000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;

    engine::Result<std::string> text = store.ReadData(kName);
    ASSERT_TRUE(text.ok()) << "round " << round << ": " << text.message();
    uint64_t n = 0;
    ASSERT_TRUE(IsWhole(*text, &n)) << "round " << round;
    seen.insert(n);
    if (store.HasBackup(kName)) {
      engine::Result<std::string> backup = store.ReadBackup(kName);
      ASSERT_TRUE(backup.ok()) << "round " << round << ": " << backup.message();
      ASSERT_TRUE(IsWhole(*backup, nullptr)) << "round " << round;
    }
  }
  // The writers did get through: most rounds left a newer save.
  EXPECT_GT(seen.size(), size_t(kRounds / 2));
}

}  // namespace
}  // namespace Tamber
