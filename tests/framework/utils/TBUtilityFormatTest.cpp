/*
 * Table-driven checks of TBUtility's text, number and random helpers. Colours go to eight hex
 * digits and back, and times become clock text. The time stamp test changes the process's time
 * zone and puts it back, while the random tests assert only what holds for practically any
 * sequence of draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utils/TBUtility.h"

namespace Tamber {
namespace {

TEST(UtilityFormatTest, ColorToHexRoundsHalvesToEven) {
  struct Case {
    engine::Color c;
    const char* hex;
  } cases[] = {
      {{1, 1, 1, 1}, "FFFFFFFF"},  {{1, 0, 0, 0.5f}, "FF000080"},  // 127.5 -> 128 (even)
      {{0, 0, 0, 0}, "00000000"},  {{0.2f, 0.4f, 0.6f, 0.8f}, "336699CC"},
      {{2, -1, 0, 1}, "FF0000FF"},  // out of range: clamped
  };
  // Each channel is scaled by 255 and written in RGBA order: 0.2 gives 51, or 33 in hex, and 0.8
  // gives 204, or CC.
  for (const Case& c : cases) EXPECT_EQ(TBUtility::ColorToHex(c.c), c.hex) << c.hex;
}

TEST(UtilityFormatTest, HexToColorReadsFourPairs) {
  auto green = TBUtility::HexToColor("00FF0080");
  ASSERT_TRUE(green.ok());
  EXPECT_EQ(*green, (engine::Color{0, 1, 0, 128.0f / 255}));
  auto lower = TBUtility::HexToColor("336699ccEXTRA");  // digits past eight are ignored
  ASSERT_TRUE(lower.ok());
  EXPECT_EQ(TBUtility::ColorToHex(*lower), "336699CC");
  // Too few digits, a non-hex letter and a leading # are refused; the last has nine characters, so
  // its length alone would pass.
  for (const char* bad : {"", "00FF00", "00FF008", "00FG0080", "#00FF0080"})
    EXPECT_FALSE(TBUtility::HexToColor(bad).ok()) << bad;
}

TEST(UtilityFormatTest, HexRoundTripsEveryByte) {
  for (int v = 0; v < 256; ++v) {
    // Eight digits and the terminating null.
    char hex[9];
    // The channels differ, so swapped pairs would show: v = 255 gives FF007FFF.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", v, 255 - v, v / 2, v);
    auto c = TBUtility::HexToColor(hex);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(TBUtility::ColorToHex(*c), hex);
  }
}

TEST(UtilityFormatTest, TimeToStringTable) {
  struct Case {
    int64_t t;
    bool isHour;
    const char* text;
  } cases[] = {
      {59, false, "00:59"},   {600, false, "10:00"},     {3725, true, "01:02:05"},
      {3725, false, "02:05"}, {90061, true, "01:01:01"},  // the day is dropped
      {0, true, "00:00:00"},  {86399, true, "23:59:59"}, {3600 * 30, false, "00:00"},
      {-5, false, "00:00"},
  };
  // Without the hour, whole hours are dropped, not turned into minutes: 3725 s is 1 h 2 min 5 s
  // and prints 02:05. Negative time prints as zero.
  for (const Case& c : cases) EXPECT_EQ(TBUtility::TimeToString(c.t, c.isHour), c.text) << c.t;
}

TEST(UtilityFormatTest, TimeStampCountsLocalTime) {
  const char* old = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  // POSIX TZ "XXX-3" is three hours ahead of UTC.
  for (auto [tz, offset] :
       {std::pair{"UTC0", 0}, std::pair{"XXX-3", 3 * 3600}, std::pair{"YYY+5", -5 * 3600}}) {
    setenv("TZ", tz, 1);
    // Makes the C library read the new TZ before local time is computed.
    tzset();
    const int64_t utc = static_cast<int64_t>(std::time(nullptr));
    const int64_t stamp = TBUtility::GetTimeStamp();
    // The two clock readings can fall in different seconds, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(stamp - utc), offset, 2.0) << tz;
  }
  // An unset TZ must be unset again, since an empty value is not the same setting.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(UtilityFormatTest, SmallNumberHelpers) {
  EXPECT_TRUE(TBUtility::EqualColor32({1, 0, 0.5f, 1}, {1, 0, 0.501f, 1}));  // both 128
  // 0.51 * 255 is 130.05, so this channel becomes 130 against 128.
  EXPECT_FALSE(TBUtility::EqualColor32({1, 0, 0.5f, 1}, {1, 0, 0.51f, 1}));
  EXPECT_EQ(TBUtility::Abs(-7), 7);
  EXPECT_EQ(TBUtility::Abs(INT_MAX), INT_MAX);
  // The magnitude of INT_MIN doesn't fit in an int.
  EXPECT_THROW(TBUtility::Abs(INT_MIN), std::overflow_error);
  // In C++ -3 % 2 is -1, so a test for a remainder of 1 would miss negative odd numbers.
  for (auto [n, odd] : {std::pair{3, true}, {-3, true}, {0, false}, {-4, false}, {INT_MIN, false}})
    EXPECT_EQ(TBUtility::IsOdd(n), odd) << n;
}

TEST(UtilityRandomTest, EmptyListGivesNothing) {
  std::vector<int> empty;
  EXPECT_FALSE(TBUtility::GetRandomItemFromList(empty).has_value());
  EXPECT_FALSE(TBUtility::GetRandomItemFromListDelete(empty).has_value());
}

TEST(UtilityRandomTest, PicksReachEveryIndex) {
  const std::vector<int> list{10, 20, 30, 40};
  std::set<int> seen;
  // With even odds, the chance that 400 draws miss one of four items is negligible.
  for (int i = 0; i < 400; ++i) seen.insert(*TBUtility::GetRandomItemFromList(list));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30, 40}));
}

TEST(UtilityRandomTest, DeletingPickRemovesExactlyTheChosenItem) {
  std::vector<int> list{1, 2, 3, 4, 5};
  std::multiset<int> drawn;
  while (!list.empty()) {
    const size_t before = list.size();
    const int item = *TBUtility::GetRandomItemFromListDelete(list);
    EXPECT_EQ(list.size(), before - 1);
    // Works because the starting items are distinct; a duplicate would leave a count above 0.
    EXPECT_EQ(std::count(list.begin(), list.end(), item), 0);
    drawn.insert(item);
  }
  EXPECT_EQ(drawn, (std::multiset<int>{1, 2, 3, 4, 5}));
}

TEST(UtilityRandomTest, SeedsDiffer) {
  std::set<int32_t> seeds;
  for (int i = 0; i < 8; ++i) seeds.insert(TBUtility::GetRandomSeed());
  EXPECT_GT(seeds.size(), 6u);  // eight equal 32-bit draws would mean a broken source
}

}  // namespace
}  // namespace Tamber
