/*
 * Checks how the language and the data directory are derived from environment variables. The
 * lookup is passed in as a function, so the tests supply their own variables instead of the real
 * ones. A locale that cannot be used normalizes to an empty string, and the language search passes
 * over such values until it falls back to English.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/PlatformSettings.h"

namespace engine {
namespace {

// Most languages lose their region, but Chinese keeps a variant. There the script outweighs the
// region, so zh-Hant-CN gives zh-tw and zh-Hans-HK gives zh-cn; Hong Kong and Macau select zh-hk
// unless the script is Hans. Malformed tags, such as a single letter or a trailing separator, give
// an empty string.
TEST(PlatformLanguage, NormalizesLocalesAndTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "en"},
      {"en", "en"},
      {"EN-gb", "en"},
      {"ja_JP.eucJP", "ja"},
      {"ko_KR", "ko"},
      {"fr_FR@euro", "fr"},
      {"zh", "zh-cn"},
      {"zh_CN.UTF-8", "zh-cn"},
      {"zh-SG", "zh-cn"},
      {"zh_TW", "zh-tw"},
      {"zh_HK.UTF-8", "zh-hk"},
      {"zh-MO", "zh-hk"},
      {"zh-Hans", "zh-cn"},
      {"zh-Hant", "zh-tw"},
      {"zh-Hant-HK", "zh-hk"},
      {"zh-Hans-HK", "zh-cn"},
      {"zh-Hant-CN", "zh-tw"},
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"", ""},
      {"e", ""},
      {"en US", ""},
      {"en_", ""},
      {"12", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeLanguageTag(in), out) << in;
}

// Returns null for a missing variable, as getenv does, and an empty string for one set to nothing.
// The pointers lead into the map held by the returned function, so they must not outlive it.
EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

// LC_ALL comes before LC_MESSAGES, and LANG is asked last.
TEST(PlatformLanguage, FollowsPosixPrecedenceAndSkipsUnusableValues) {
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({})), "en");
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LANG", "ja_JP.UTF-8"}})), "ja");
  EXPECT_EQ(
      LanguageFromEnvironment(FakeEnv({{"LANG", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "zh_HK"}})),
      "zh-hk");
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LANG", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}})), "ko");
  // "C" and empty values do not hide a real language further down.
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LC_ALL", "C"}, {"LANG", "zh_CN.UTF-8"}})), "zh-cn");
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LC_ALL", ""}, {"LANG", "ko"}})), "ko");
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LANG", "POSIX"}})), "en");
}

TEST(PlatformDataDir, PrefersAbsoluteXdgDataHomeThenHome) {
  EXPECT_EQ(DefaultDataDir(FakeEnv({{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/u"}})), "/x/lockwise");
  EXPECT_EQ(DefaultDataDir(FakeEnv({{"HOME", "/home/u"}})), "/home/u/.local/share/lockwise");
  // A relative XDG_DATA_HOME is invalid by the XDG rules.
  EXPECT_EQ(DefaultDataDir(FakeEnv({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/u"}})),
            "/home/u/.local/share/lockwise");
  EXPECT_EQ(DefaultDataDir(FakeEnv({{"XDG_DATA_HOME", ""}, {"HOME", "/h"}})), "/h/.local/share/lockwise");
  // With neither variable set, the result is a relative path, which depends on the working
  // directory.
  EXPECT_EQ(DefaultDataDir(FakeEnv({})), "lockwise-data");
}

TEST(PlatformDataDir, DefaultSettingsReadTheEnvironment) {
  const PlatformSettings s = DefaultPlatformSettings(FakeEnv({{"HOME", "/h"}, {"LANG", "zh_TW.UTF-8"}}));
  EXPECT_EQ(s.dataDir, "/h/.local/share/lockwise");
  EXPECT_EQ(s.language, "zh-tw");
  EXPECT_EQ(s.packageId, "com.tamber.lockwise");
  EXPECT_EQ(s.screenWidth, 640);
  EXPECT_EQ(s.screenHeight, 1136);
  EXPECT_FALSE(s.headless);
  EXPECT_FLOAT_EQ(s.fixedDelta, 1.0f / 60.0f);
}

}  // namespace
}  // namespace engine
