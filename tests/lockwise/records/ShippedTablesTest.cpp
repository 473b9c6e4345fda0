// The game's own tables and LWConfig asset: they load without a logged line
// and refer to each other consistently.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LWConfig.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/RecordTypes.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "support/EngineTest.h"
#include "support/LogLines.h"

namespace lockwise {
namespace {

// Holds its own tables instead of the singletons, so each test starts from empty ones. `log`
// exists before SetUp runs and therefore also collects the lines logged while the tables load.
class ShippedTablesTest : public testsupport::EngineTest {
 protected:
  // The engine is set up and the types and loaders are registered before the first table is read.
  // A failed ASSERT here keeps the test body from running on half-loaded tables.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRecordTypes();
    engine::RegisterDataAssetLoaders();
    ASSERT_TRUE(achievements.Init(Text("Configs/AchievementCfg")));
    ASSERT_TRUE(combines.Init(Text("Configs/BagItemCombineCfg")));
    ASSERT_TRUE(items.Init(Text("Configs/BagItemCfg")));
    ASSERT_TRUE(levels.Init(Text("Configs/LevelCfg")));
    ASSERT_TRUE(tips.Init(Text("Configs/TipCfg")));
    ASSERT_TRUE(answers.Init(Text("Configs/AnswerCfg")));
  }
  void TearDown() override { EngineTest::TearDown(); }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
  // read the caller gets an empty string, and the reason is already in the test output.
  static std::string Text(const char* path) {
    engine::Result<std::string> text = engine::Resources::ReadText(path, engine::TextAsset::kExtensions);
    EXPECT_TRUE(text.ok()) << text.message();
    return text.ok() ? *text : std::string();
  }

  testsupport::LogLines log;
  AchievementVoCfgMgr achievements;
  BagItemCombineVoCfgMgr combines;
  BagItemVoCfgMgr items;
  LevelVoCfgMgr levels;
  TipVoCfgMgr tips;
  AnswerVoCfgMgr answers;
};

TEST_F(ShippedTablesTest, LoadWithoutDuplicateKeys) {
  // log.front() is evaluated only when the expectation fails, which means there is a line to show.
  EXPECT_TRUE(log.empty()) << log.front();
  EXPECT_FALSE(levels.ItemTable().empty());
}

// The position in the sorted list, the Order value and the NextID must all tell the same story:
// entry i has Order i and names entry i + 1, and the last one names nothing.
TEST_F(ShippedTablesTest, LevelsFormOneChainInOrderWithHintsInEveryLanguage) {
  const auto& list = levels.LevelVoLists;
  ASSERT_GE(list.size(), 2u);
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(list[i]->ID);
    EXPECT_EQ(list[i]->Order, static_cast<int>(i));  // distinct, from 0
    const std::string expectedNext = i + 1 < list.size() ? list[i + 1]->ID : "";
    EXPECT_EQ(list[i]->NextID, expectedNext);
    EXPECT_FALSE(list[i]->Path.empty());
    // AnswerID is the key into both the tips and the answer groups, so a level needs an entry in
    // each.
    const TipVo* tip = tips.GetConfig(list[i]->AnswerID);
    ASSERT_NE(tip, nullptr);
    const auto* pages = answers.GetGroup(list[i]->AnswerID);
    ASSERT_NE(pages, nullptr);
    // Looks into LangTxt directly, because GetLang would fall back to English and hide a missing
    // translation.
    for (const char* lang : {"en", "zh-cn", "zh-hk", "jp", "ko"}) {
      EXPECT_EQ(tip->LangTxt.count(lang), 1u) << lang;
      for (const AnswerVo& page : *pages) EXPECT_EQ(page.LangTxt.count(lang), 1u) << lang;
    }
  }
}

// Checks the links from both ends. A combinable item must be listed by the recipe it names, and
// each part of a recipe must name that recipe in turn; checking one end alone would miss a link
// that is not returned.
TEST_F(ShippedTablesTest, ItemsAndRecipesReferToEachOther) {
  for (const auto& [id, item] : items.ItemTable()) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(item.IconUrl.empty());
    if (item.IsPile) {
      EXPECT_GE(item.NumPile, 2);
    }
    if (!item.IsCanCombine) continue;
    const BagItemCombineVo* recipe = combines.GetConfig(item.CombineItemID);
    ASSERT_NE(recipe, nullptr);
    EXPECT_NE(std::find(recipe->Items.begin(), recipe->Items.end(), id), recipe->Items.end());
  }
  for (const auto& [id, recipe] : combines.ItemTable()) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(items.Has(recipe.ItemID));
    // Items and ItemNums are read with the same index below, so unequal lengths must end the test
    // here.
    ASSERT_EQ(recipe.Items.size(), recipe.ItemNums.size());
    for (size_t i = 0; i < recipe.Items.size(); ++i) {
      const BagItemVo* part = items.GetConfig(recipe.Items[i]);
      ASSERT_NE(part, nullptr);
      EXPECT_TRUE(part->IsCanCombine);
      EXPECT_EQ(part->CombineItemID, id);
      // A part needed more than once has to pile up at least that high: a recipe asking for 3
      // needs NumPile of 3 or more.
      if (recipe.ItemNums[i] > 1) {
        EXPECT_GE(part->NumPile, recipe.ItemNums[i]);
      }
    }
  }
}

TEST_F(ShippedTablesTest, AchievementsBelongToLevels) {
  for (const AchievementVo* ach : achievements.AchievementVoLists) {
    EXPECT_TRUE(levels.Has(ach->Level)) << ach->ID;
    EXPECT_FALSE(ach->Path.empty());
  }
}

// Pins the values of the shipped asset, so changing one of them means changing it here as well.
// The number of open levels may not exceed the levels that exist.
TEST_F(ShippedTablesTest, ConfigAssetLoadsWithinTheLevelTable) {
  engine::Result<std::shared_ptr<LWConfig>> cfg = engine::Resources::TryLoad<LWConfig>("LWConfig");
  ASSERT_TRUE(cfg.ok()) << cfg.message();
  EXPECT_EQ((*cfg)->Type(), LWLevelAddType::NextLevel);
  EXPECT_LE((*cfg)->OpenLevelNum(), static_cast<int>(levels.LevelVoLists.size()));
  // 8.55 has no exact binary form, so the comparison allows for rounding.
  EXPECT_FLOAT_EQ((*cfg)->LWStageTransitionInterval(), 8.55f);
  EXPECT_EQ((*cfg)->m_AudioRootPath, "Audio/");
}

}  // namespace
}  // namespace lockwise
