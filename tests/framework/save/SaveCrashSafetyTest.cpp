// A writer process killed at random moments, many times over: after each
// kill the save (and its backup, when there is one) is a whole document, and
// no older than the last write the writer reported as done.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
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
  uint64_t acknowledged = 0;  // writes reported done, all rounds
  constexpr int kRounds = 120;
  for (int round = 1; round <= kRounds; ++round) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(done[0]);
      for (uint64_t n = uint64_t(round) * 1000000;; ++n) {
        if (!store.WriteData(kName, Doc(n)).ok()) ::_exit(3);
        if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(4);
      }
    }
    ::close(done[1]);
    ::usleep(500 + rng() % 25000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;
    uint64_t last = 0, n = 0;
    bool any = false;
    while (::read(done[0], &n, sizeof n) == sizeof n) {
      last = n;
      any = true;
      ++acknowledged;
    }
    ::close(done[0]);

    engine::Result<std::string> text = store.ReadData(kName);
    ASSERT_TRUE(text.ok()) << "round " << round << ": " << text.message();
    uint64_t saved = 0;
    ASSERT_TRUE(IsWhole(*text, &saved)) << "round " << round;
    if (any) {
      EXPECT_GE(saved, last) << "round " << round << " lost a finished write";
    }
    if (store.HasBackup(kName)) {
      engine::Result<std::string> backup = store.ReadBackup(kName);
      ASSERT_TRUE(backup.ok()) << "round " << round << ": " << backup.message();
      ASSERT_TRUE(IsWhole(*backup, nullptr)) << "round " << round;
    }
  }
  // The writers got through often enough for the kills to land everywhere.
  EXPECT_GT(acknowledged, uint64_t(kRounds / 4));
}

}  // namespace
}  // namespace Tamber
