/*
 * Pins the text form of a save in both directions, from UserData to text and back. The expected
 * text is compared character by character, then read back and written again, so a change of key
 * order or number format shows up at once. Reading is looser about member order but strict about
 * everything else: starting from one good text, single edits show that a missing, unknown,
 * mistyped or out-of-range member is refused with a message naming the cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

// Level s2 is added before s1 and the achievements are not in ascending order, so the expected
// text shows which of the two gets sorted: levels come out by ID, achievements keep their order as
// 5, 2.
UserData Sample() {
  UserData d;
  d.IsFirst = false;
  d.IsGuide = true;
  d.SoundVolume = 35;
  d.IsSound = false;
  d.Levels["s2"] = {"s2", UserLevelData::kOpen, false, true};
  d.Levels["s1"] = {"s1", UserLevelData::kFinished, true, false};
  d.Achievements = {5, 2};
  return d;
}

TEST(UserDataJsonTest, WritesTheKeysInTheSaveOrder) {
  EXPECT_EQ(UserDataToJson(Sample()),
            R"({"IsFirst":false,"IsGuide":true,"SoundVolume":35,"IsSound":false,)"
            R"("Levels":{"s1":{"ID":"s1","Type":2,"IsTip":true,"IsAnswer":false},)"
            R"("s2":{"ID":"s2","Type":1,"IsTip":false,"IsAnswer":true}},"Achievements":[5,2]})");
  // An empty state still writes every key, which matters because the reader refuses a text that
  // lacks one.
  EXPECT_EQ(
      UserDataToJson(UserData{}),
      R"({"IsFirst":true,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{},"Achievements":[]})");
}

TEST(UserDataJsonTest, RoundTripsToTheSameValuesAndText) {
  const std::string text = UserDataToJson(Sample());
  engine::Result<UserData> back = UserDataFromJson(text);
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(*back, Sample());
  // Comparing the text as well catches a value that operator== might not look at.
  EXPECT_EQ(UserDataToJson(*back), text);
  // Member order in the text does not matter when reading.
  engine::Result<UserData> shuffled = UserDataFromJson(
      R"({"Achievements":[],"Levels":{"s1":{"IsAnswer":false,"Type":1,"IsTip":false,"ID":"s1"}},)"
      R"("IsSound":true,"SoundVolume":0,"IsGuide":false,"IsFirst":true})");
  ASSERT_TRUE(shuffled.ok()) << shuffled.message();
  EXPECT_TRUE(shuffled->IsSound);
  EXPECT_EQ(shuffled->Levels.at("s1").Type, 1);
}

TEST(UserDataJsonTest, TextsOfTheWrongShapeAreErrorsThatSayWhy) {
  const std::string good =
      R"({"IsFirst":false,"IsGuide":false,"SoundVolume":60,"IsSound":false,"Levels":{"s1":)"
      R"({"ID":"s1","Type":1,"IsTip":false,"IsAnswer":false}},"Achievements":[1]})";
  ASSERT_TRUE(UserDataFromJson(good).ok());
  // Edits the first match in a copy of the good text. `from` must occur in it: otherwise find
  // gives npos and replace throws.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // `mentions` is the part the message must contain, so a text refused for some other reason fails
  // the test. Types 0 and 3 lie just outside the valid 1 and 2, ID "s9" contradicts its key "s1",
  // and the "[" put in place of the level object leaves brackets that do not match, which is a
  // parse error.
  const struct {
    std::string text;
    const char* mentions;
  } cases[] = {
      {"", "save"},
      {"not json", "save"},
      {"[1,2]", "expected an object"},
      {"null", "expected an object"},
      {with(R"("IsGuide":false,)", ""), "IsGuide"},
      {with(R"(,"Achievements":[1])", ""), "Achievements"},
      {with(R"("SoundVolume":60)", R"("SoundVolume":"60")"), "SoundVolume"},
      {with(R"("IsFirst":false)", R"("IsFirst":0)"), "IsFirst"},
      {with(R"("Achievements":[1])", R"("Achievements":["1"])"), "Achievements"},
      {with(R"("Achievements":[1])", R"("Achievements":{})"), "Achievements"},
      {with(R"("Levels":{"s1":)", R"("Levels":[)") + "", "save"},
      {with(R"("Type":1)", R"("Type":3)"), "Type 3"},
      {with(R"("Type":1)", R"("Type":0)"), "Type 0"},
      {with(R"("ID":"s1")", R"("ID":"s9")"), "s9"},
      {with(R"(,"IsAnswer":false)", ""), "IsAnswer"},
      {with(R"("IsTip":false)", R"("IsTip":"no")"), "IsTip"},
      {with(R"("Achievements")", R"("Extra":1,"Achievements")"), "Extra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Result<UserData> r = UserDataFromJson(c.text);
    // Fatal, since the message is only meaningful for a failed result.
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.message().find(c.mentions), std::string::npos) << r.message();
  }
}

}  // namespace
}  // namespace lockwise
