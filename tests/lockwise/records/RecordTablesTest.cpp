/*
 * Feeds small JSON texts to the record tables and checks what Init builds from them: sorted lists,
 * groups, language texts and the log lines of a failed load. Each test uses its own table object,
 * so nothing carries over between tests, and lookups by key are compared with the derived lists to
 * show how the two are connected. Clones are changed to prove they share nothing with the table.
 * The configuration asset is loaded through the type registry, which shows that a bad path is
 * refused at load time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/reflect/TypeInfo.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/RecordTypes.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "support/LogLines.h"

namespace lockwise {
namespace {

class RecordTablesTest : public ::testing::Test {
 protected:
  // Runs before each test, so registering the same types again in one process has to be harmless.
  void SetUp() override { RegisterRecordTypes(); }
  testsupport::LogLines log;
};

std::vector<std::string> Ids(const std::vector<const LevelVo*>& levels) {
  std::vector<std::string> out;
  for (const LevelVo* l : levels) out.push_back(l->ID);
  return out;
}

// The text gives a, b, c with Order 2, 0, 1, so neither text order nor key order would produce the
// expected b, c, a.
TEST_F(RecordTablesTest, LevelListFollowsOrderWhateverTheKeyOrder) {
  LevelVoCfgMgr t;
  ASSERT_TRUE(t.Init(R"([{"ID": "a", "Order": 2}, {"ID": "b", "Order": 0}, {"ID": "c", "Order": 1}])"));
  EXPECT_EQ(Ids(t.LevelVoLists), (std::vector<std::string>{"b", "c", "a"}));
  // Compares pointers, not contents: the list refers to the records in the table and is therefore
  // no longer valid than they are.
  EXPECT_EQ(t.LevelVoLists[0], t.GetConfig("b"));  // the table's own records
  // The result is a sign and not a difference: Order 2 against 0 gives 1, not 2.
  EXPECT_EQ(LevelVoCfgMgr::Comparer(*t.GetConfig("a"), *t.GetConfig("b")), 1);
  EXPECT_EQ(LevelVoCfgMgr::Comparer(*t.GetConfig("b"), *t.GetConfig("a")), -1);
  EXPECT_EQ(LevelVoCfgMgr::Comparer(*t.GetConfig("b"), *t.GetConfig("b")), 0);
}

// Covers both ways to fail, no text at all and a text whose Order has the wrong type. Each logs
// one line, and neither may leave a partly filled list.
TEST_F(RecordTablesTest, FailedLevelInitBuildsNoList) {
  LevelVoCfgMgr t;
  EXPECT_FALSE(t.Init(std::nullopt));
  EXPECT_FALSE(t.Init(R"([{"ID": "a", "Order": "first"}])"));
  EXPECT_TRUE(t.LevelVoLists.empty());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "[ERROR] Failed to init TabManager:LevelVoCfgMgr, text is null");
}

// The IDs come as 12, 3, 7. Both the whole list and the group of "s1" must be ascending, so 7
// precedes 12 in the group although the text has them the other way round.
TEST_F(RecordTablesTest, AchievementsAreListedByIdAndGroupedByLevel) {
  AchievementVoCfgMgr t;
  ASSERT_TRUE(t.Init(R"([{"ID": 12, "Level": "s1"}, {"ID": 3, "Level": "s2"}, {"ID": 7, "Level": "s1"}])"));
  ASSERT_EQ(t.AchievementVoLists.size(), 3u);
  EXPECT_EQ(t.AchievementVoLists[0]->ID, 3);
  EXPECT_EQ(t.AchievementVoLists[2]->ID, 12);
  const auto* s1 = t.GetGroup("s1");
  ASSERT_NE(s1, nullptr);
  ASSERT_EQ(s1->size(), 2u);
  EXPECT_EQ((*s1)[0]->ID, 7);
  EXPECT_EQ((*s1)[1]->ID, 12);
  EXPECT_EQ(t.GetGroup("s9"), nullptr);  // none, not an empty list
}

// Asking for "ko" gives the English text when there is one. Tip 2 has only "jp", so "ko" gives an
// empty string and not a text in some other language.
TEST_F(RecordTablesTest, LangTextFallsBackToEnglishThenToNothing) {
  TipVoCfgMgr tips;
  ASSERT_TRUE(tips.Init(R"([{"LevelID": 1, "LangTxt": {"en": "Look up", "zh-cn": "往上看"}},
                            {"LevelID": 2, "LangTxt": {"jp": "上"}}])"));
  const TipVo* tip = tips.GetConfig(1);
  EXPECT_EQ(tip->GetLang("zh-cn"), "往上看");
  EXPECT_EQ(tip->GetLang("ko"), "Look up");
  EXPECT_EQ(tips.GetConfig(2)->GetLang("ko"), "");
  EXPECT_EQ(tips.GetConfig(2)->GetLang("jp"), "上");
}

// LevelID 4 occurs twice with another level in between. The repeated key must extend the group,
// not replace a page or be reported as a duplicate, which is why the log has to stay empty.
TEST_F(RecordTablesTest, AnswerPagesOfALevelFormOneGroupInTextOrder) {
  AnswerVoCfgMgr answers;
  ASSERT_TRUE(answers.Init(R"([{"LevelID": 4, "TipImg": "p1", "LangTxt": {"en": "one"}},
                               {"LevelID": 5, "TipImg": "x"},
                               {"LevelID": 4, "TipImg": "p2", "LangTxt": {"en": "two", "ko": "둘"}}])"));
  const auto* pages = answers.GetGroup(4);
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ((*pages)[0].TipImg, "p1");
  EXPECT_EQ((*pages)[1].GetLang("ko"), "둘");
  // Each page falls back on its own: "jp" is missing from the second page, so its own English text
  // is used.
  EXPECT_EQ((*pages)[1].GetLang("jp"), "two");
  EXPECT_TRUE(log.empty());
}

TEST_F(RecordTablesTest, ClonesAreIndependentOfTheTableRecords) {
  BagItemVoCfgMgr items;
  LevelVoCfgMgr levels;
  ASSERT_TRUE(items.Init(R"([{"ID": 1, "UseTarget": ["Door", "Box"], "Triggers": ["Zone"], "NumPile": 2},
                             {"ID": 2, "UseTarget": ["Door"]}])"));
  ASSERT_TRUE(levels.Init(R"([{"ID": "s1", "Path": "Level1", "Order": 0, "AnswerID": 9, "NextID": "s2",
                               "LockType": 1, "Img": "i"}])"));
  BagItemVo clone = items.GetConfig(1)->Clone();
  EXPECT_EQ(clone.UseTarget, (std::vector<std::string>{"Door", "Box"}));
  EXPECT_EQ(clone.NumPile, 2);
  // Changes one element in place and empties another list, so a clone that shared its vectors with
  // the table would show in the checks that follow.
  clone.UseTarget[0] = "Window";
  clone.Triggers.clear();
  EXPECT_EQ(items.GetConfig(1)->UseTarget[0], "Door");
  EXPECT_EQ(items.GetConfig(1)->Triggers.size(), 1u);
  // Item 2 has no "Triggers" in the text; the member is then an empty list and loading still
  // succeeds.
  EXPECT_TRUE(items.GetConfig(2)->Clone().Triggers.empty());

  LevelVo level = levels.GetConfig("s1")->Clone();
  EXPECT_EQ(level.Path, "Level1");
  EXPECT_EQ(level.AnswerID, 9);
  EXPECT_EQ(level.NextID, "s2");
  EXPECT_EQ(level.LockType, 1);
  EXPECT_EQ(level.Img, "i");
  level.NextID.clear();
  EXPECT_EQ(levels.GetConfig("s1")->NextID, "s2");
}

// Sound paths are the audio root followed by an id; a root that leaves the
// resource root is refused when the configuration loads.
TEST_F(RecordTablesTest, ConfigAudioRootStaysInsideTheResourceRoot) {
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find("LWConfig");
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* root;
    bool accepted;
  };
  // The empty root and one without a closing slash are accepted. "Audio/../../" goes one folder
  // down and two up and so ends outside. "Audio//" stays inside but is refused too, for its empty
  // part.
  const Case cases[] = {{"Audio/", true},     {"", true},        {"Sounds/Room", true},
                        {"../", false},       {"/etc/", false},  {"Audio/../../", false},
                        {"C:/Audio/", false}, {"Audio//", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    auto asset = engine::LoadDataAsset(*type, std::string(R"({"m_AudioRootPath": ")") + c.root + R"("})",
                                       "LWConfig.json");
    EXPECT_EQ(asset.ok(), c.accepted) << (asset.ok() ? "" : asset.message());
    // A message exists only on failure, and a wrong outcome has already been reported above. The
    // expected text leads from the file to the object to the field.
    if (!c.accepted && !asset.ok()) {
      EXPECT_NE(asset.message().find("LWConfig.json: object 'LWConfig': field 'LWConfig.m_AudioRootPath': "),
                std::string::npos)
          << asset.message();
    }
  }
}

TEST_F(RecordTablesTest, TablesAreSingletons) {
  EXPECT_EQ(LevelVoCfgMgr::SP(), LevelVoCfgMgr::SP());
  // The tables have unrelated types, so their addresses can be compared only as void pointers.
  EXPECT_NE(static_cast<void*>(TipVoCfgMgr::SP()), static_cast<void*>(BagItemVoCfgMgr::SP()));
}

}  // namespace
}  // namespace lockwise
