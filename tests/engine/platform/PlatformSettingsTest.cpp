#include "engine/platform/PlatformSettings.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

struct GoodCase {
  std::vector<std::string> args;
  std::string dataDir, lang, package;
  int w, h;
  bool headless;
};

TEST(PlatformOptions, AcceptsEveryOptionInBothForms) {
  const GoodCase cases[] = {
      {{}, "/d", "en", "com.tamber.lockwise", 640, 1136, false},
      {{"--headless"}, "/d", "en", "com.tamber.lockwise", 640, 1136, true},
      {{"--data-dir", "/tmp/x y"}, "/tmp/x y", "en", "com.tamber.lockwise", 640, 1136, false},
      {{"--data-dir=rel/dir"}, "rel/dir", "en", "com.tamber.lockwise", 640, 1136, false},
      {{"--lang", "zh_TW.UTF-8"}, "/d", "zh-tw", "com.tamber.lockwise", 640, 1136, false},
      {{"--lang=ja-JP"}, "/d", "ja", "com.tamber.lockwise", 640, 1136, false},
      {{"--screen", "320x568"}, "/d", "en", "com.tamber.lockwise", 320, 568, false},
      {{"--screen=1X2"}, "/d", "en", "com.tamber.lockwise", 1, 2, false},
      {{"--package", "org.example.game_2"}, "/d", "en", "org.example.game_2", 640, 1136, false},
      {{"--headless", "--screen", "16384x16384", "--lang", "KO", "--package", "a.b"},
       "/d", "ko", "a.b", 16384, 16384, true},
  };
  for (const GoodCase& c : cases) {
    PlatformSettings s;
    s.dataDir = "/d";
    const std::string err = ParsePlatformOptions(c.args, s);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(err, "");
    EXPECT_EQ(s.dataDir, c.dataDir);
    EXPECT_EQ(s.language, c.lang);
    EXPECT_EQ(s.packageId, c.package);
    EXPECT_EQ(s.screenWidth, c.w);
    EXPECT_EQ(s.screenHeight, c.h);
    EXPECT_EQ(s.headless, c.headless);
  }
}

TEST(PlatformOptions, RejectsBadValuesNamingTheOption) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--screen", "640"}, "--screen"},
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
      {{"--lang", "C"}, "--lang"},
      {{"--lang", "english!"}, "--lang"},
      {{"--lang", "zh__CN"}, "--lang"},
      {{"--lang="}, "--lang"},
      {{"--data-dir"}, "--data-dir"},
      {{"--data-dir", "--headless"}, "--data-dir"},
      {{"--package", "lockwise"}, "--package"},
      {{"--package", "com..x"}, "--package"},
      {{"--package", "com.1x"}, "--package"},
      {{"--package", "com.x/../y"}, "--package"},
      {{"--headless=yes"}, "--headless"},
      {{"--fullscreen"}, "--fullscreen"},
  };
  for (const auto& [args, option] : cases) {
    PlatformSettings s;
    const PlatformSettings before = s;
    const std::string err = ParsePlatformOptions(args, s);
    SCOPED_TRACE(args.size() > 1 ? args[0] + " " + args[1] : args[0]);
    EXPECT_NE(err.find(option), std::string::npos) << err;
    EXPECT_EQ(s.screenWidth, before.screenWidth);
    EXPECT_EQ(s.screenHeight, before.screenHeight);
    EXPECT_EQ(s.packageId, before.packageId);
  }
}

TEST(PlatformOptions, LeavesUnknownArgumentsForTheCaller) {
  const std::vector<std::string> args = {"shot", "--headless", "--out", "a.png", "--lang", "ko"};
  PlatformSettings s;
  std::vector<std::string> rest;
  EXPECT_EQ(ParsePlatformOptions(args, s, &rest), "");
  EXPECT_TRUE(s.headless);
  EXPECT_EQ(s.language, "ko");
  EXPECT_EQ(rest, (std::vector<std::string>{"shot", "--out", "a.png"}));
}

TEST(PlatformLanguage, NormalizesLocalesAndTags) {
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "en"},   {"en", "en"},           {"EN-gb", "en"},
      {"ja_JP.eucJP", "ja"},   {"ko_KR", "ko"},        {"fr_FR@euro", "fr"},
      {"zh", "zh-cn"},         {"zh_CN.UTF-8", "zh-cn"}, {"zh-SG", "zh-cn"},
      {"zh_TW", "zh-tw"},      {"zh_HK.UTF-8", "zh-hk"}, {"zh-MO", "zh-hk"},
      {"zh-Hans", "zh-cn"},    {"zh-Hant", "zh-tw"},   {"zh-Hant-HK", "zh-hk"},
      {"zh-Hans-HK", "zh-cn"}, {"zh-Hant-CN", "zh-tw"},
      {"C", ""},               {"POSIX", ""},          {"C.UTF-8", ""},
      {"", ""},                {"e", ""},              {"en US", ""},
      {"en_", ""},             {"12", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeLanguageTag(in), out) << in;
}

EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(PlatformLanguage, FollowsPosixPrecedenceAndSkipsUnusableValues) {
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({})), "en");
  EXPECT_EQ(LanguageFromEnvironment(FakeEnv({{"LANG", "ja_JP.UTF-8"}})), "ja");
  EXPECT_EQ(LanguageFromEnvironment(
                FakeEnv({{"LANG", "ja_JP"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "zh_HK"}})),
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
  EXPECT_EQ(DefaultDataDir(FakeEnv({})), "lockwise-data");
}

TEST(PlatformDataDir, DefaultSettingsReadTheEnvironment) {
  const PlatformSettings s =
      DefaultPlatformSettings(FakeEnv({{"HOME", "/h"}, {"LANG", "zh_TW.UTF-8"}}));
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
