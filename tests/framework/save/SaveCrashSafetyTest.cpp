// A writer process killed at random moments, many times over: after each
// kill the save (and its backup, when there is one) is a whole document, and
// no older than the last write the writer reported as done.
// tools/killtest.sh runs the same rounds by the thousand.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "framework/save/SaveKillRound.h"
#include "framework/save/SaveTestFolder.h"
#include "framework/save/TBSaveData.h"

namespace Tamber {
namespace {

constexpr const char* kName = "UserData.tamber";

TEST(SaveCrashSafetyTest, WriterKilledMidWriteAlwaysLeavesAWholeSave) {
  savetest::SaveTestFolder folder;
  TBSaveData& store = TBSaveData::SP();
  store.Init("com.tamber.lockwise");
  ASSERT_TRUE(store.WriteData(kName, savetest::KillDoc(0)).ok());

  std::mt19937 rng(2024);
  uint64_t acknowledged = 0;  // writes reported done, all rounds
  constexpr int kRounds = 120;
  for (int round = 1; round <= kRounds; ++round) {
    const savetest::KillRound r =
        savetest::RunKillRound(store, kName, uint64_t(round) * 1000000, 500 + rng() % 25000);
    ASSERT_TRUE(r.killed) << "round " << round << ": " << r.detail;
    ASSERT_FALSE(r.unreadable) << "round " << round << ": " << r.detail;
    EXPECT_FALSE(r.lostUpdate) << "round " << round << ": " << r.detail;
    acknowledged += r.acknowledged;
  }
  // The writers got through often enough for the kills to land everywhere.
  EXPECT_GT(acknowledged, uint64_t(kRounds / 4));
}

TEST(SaveCrashSafetyTest, TheRoundNoticesATornOrStaleSave) {
  uint64_t n = 0;
  EXPECT_TRUE(savetest::IsWholeKillDoc(savetest::KillDoc(42), &n));
  EXPECT_EQ(n, 42u);
  std::string torn = savetest::KillDoc(42);
  torn.pop_back();
  EXPECT_FALSE(savetest::IsWholeKillDoc(torn, nullptr));
  EXPECT_FALSE(savetest::IsWholeKillDoc("{\"n\":x}", nullptr));
  EXPECT_FALSE(savetest::IsWholeKillDoc("", nullptr));
}

}  // namespace
}  // namespace Tamber
