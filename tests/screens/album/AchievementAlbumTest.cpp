// The album scene "AchievementScene": a row per level of the achievement
// table with the earned pictures, the page buttons and dots that step the
// scroll, the star of the "s6" row, the enlarged view, and the back buttons
// of both albums.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/AlbumTest.h"
#include "screens/album/KRAchievementLevels.h"
#include "screens/album/LevelInfoBox.h"
#include "screens/album/VelAchScene.h"
#include "services/gameads/IADSAdapter.h"
#include "services/gameads/LWADSManager.h"
#include "support/LogLines.h"

namespace albumtest {
namespace {

using lockwise::AchievementItem;
using lockwise::LevelInfoBox;
using lockwise::VelAchScene;

class AchievementAlbumTest : public AlbumTest {
 protected:
  LevelInfoBox* Row(const char* level) const {
    LevelInfoBox* box = album()->levelBox(level);
    EXPECT_NE(box, nullptr) << level;
    return box;
  }
  AchievementItem* Slot(const char* level, size_t k) const {
    LevelInfoBox* box = Row(level);
    if (!box || k >= box->m_AchievementItems.size()) return nullptr;
    return box->m_AchievementItems[k].Get();
  }
  float ScrollbarValue() const { return album()->m_ScrollRect->verticalScrollbar()->value(); }
  int LitDot() const {
    int lit = -1;
    for (size_t k = 0; k < album()->turnPage.size(); ++k)
      if (album()->turnPage[k]->sprite() == album()->m_Light) {
        EXPECT_EQ(lit, -1) << "one dot lit";
        lit = static_cast<int>(k);
      }
    return lit;
  }
  engine::GameObject* Zoom() const { return album()->maxImg.Get(); }
  float ZoomScale() const { return Zoom()->transform()->localScale().x; }
};

TEST_F(AchievementAlbumTest, EachLevelHasAHeaderAndARowOfItsAchievementsEarnedOnesShowingTheirPicture) {
  Earn({1, 6});
  Open("AchievementScene");
  const engine::RectTransform* content = album()->m_Content.Get();
  // The shipped table: s1 and s5 have two achievements, the others one.
  const struct {
    const char* level;
    std::vector<bool> earned;
  } rows[] = {{"s1", {true, false}}, {"s2", {false}},       {"s3", {false}},
              {"s4", {false}},       {"s5", {true, false}}, {"s6", {false}}};
  ASSERT_EQ(content->childCount(), 2 * std::size(rows));
  float above = 1e9f;
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].level);
    engine::GameObject* header = content->GetChild(2 * i)->gameObject();
    ASSERT_NE(header->GetComponent<lockwise::KRAchievementLevels>(), nullptr);
    EXPECT_EQ(header->GetChild(0)->GetComponent<engine::Text>()->text(), std::to_string(i + 1));
    EXPECT_EQ(content->GetChild(2 * i + 1)->gameObject()->GetComponent<LevelInfoBox>(), Row(rows[i].level));
    LevelInfoBox* row = Row(rows[i].level);
    ASSERT_EQ(row->m_AchievementItems.size(), rows[i].earned.size());
    for (size_t k = 0; k < rows[i].earned.size(); ++k)
      EXPECT_EQ(ShowsEarned(*Slot(rows[i].level, k)), rows[i].earned[k]) << k;
    // Laid out top down.
    const float y = ScreenCentre(header).y;
    EXPECT_LT(y, above);
    above = y;
  }
  EXPECT_EQ(Slot("s1", 0)->m_Img->sprite(),
            engine::Resources::Load<engine::Sprite>("Achievement/ach_first_key"));
  EXPECT_EQ(Slot("s5", 0)->m_Img->sprite(),
            engine::Resources::Load<engine::Sprite>("Achievement/ach_codebreaker"));
  EXPECT_EQ(Slot("s1", 1)->m_Img->sprite(), nullptr);
}

TEST_F(AchievementAlbumTest, OpensOnPageOneAtTheTopAndThePageButtonsStepTheScrollThroughTenPages) {
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Open("AchievementScene");
    int page = 1;
    const auto expectPage = [&] {
      SCOPED_TRACE(page);
      EXPECT_EQ(VelAchScene::CurPage(), page);
      EXPECT_EQ(Shown(album()->m_PreBtn.Get()), page != 1);
      EXPECT_EQ(Shown(album()->m_NextBtn.Get()), page != 10);
      EXPECT_NEAR(ScrollbarValue(), 1.0f - static_cast<float>(page - 1) / 9.0f, 1e-4f);
      EXPECT_NEAR(album()->m_ScrollRect->verticalNormalizedPosition(), ScrollbarValue(), 1e-3f);
      EXPECT_EQ(LitDot(), page - 1);
    };
    expectPage();
    // To the last page and one back, with the buttons.
    for (; page < 10;) {
      TapUI(album()->m_NextBtn.Get());
      ++page;
      expectPage();
    }
    TapUI(album()->m_PreBtn.Get());
    --page;
    expectPage();
  }
}

// The first slot of the "s6" row wears a star once 117009 is earned, lit
// once 117011 is; no other slot does.
TEST_F(AchievementAlbumTest, TheS6RowShowsItsStarFor117009AndLightsItFor117011) {
  struct Step {
    std::vector<int> earn;  // earned before the visit
    bool shown;
    bool lit;
  };
  const std::vector<std::vector<Step>> runs = {
      {{{}, false, false}, {{117009}, true, false}, {{117011}, true, true}},
      {{{117011}, false, true}},
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    Restart({{1, "s1"}, {117009, "s6"}, {117010, "s6"}, {117011, "s6"}});
    for (const Step& step : runs[r]) {
      SCOPED_TRACE(testing::Message() << "run " << r << " earned " << step.earn.size());
      for (int id : step.earn) Earn({id});
      Open("AchievementScene");
      AchievementItem* first = Slot("s6", 0);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(Shown(first->m_xxImg.Get()), step.shown);
      EXPECT_EQ(Shown(first->xxn_Img->gameObject()), step.shown);
      EXPECT_EQ(first->xxn_Img->sprite() == first->xxl_Img, step.lit);
      for (AchievementItem* other : {Slot("s6", 1), Slot("s6", 2), Slot("s1", 0)}) {
        EXPECT_FALSE(Shown(other->m_xxImg.Get()));
        EXPECT_FALSE(Shown(other->xxn_Img->gameObject()));
      }
    }
  }
}

TEST_F(AchievementAlbumTest, AnEarnedPictureOpensTheEnlargedViewWhichClosesAgainOnItsCloseControl) {
  Earn({2, 3});
  Open("AchievementScene");
  ASSERT_FALSE(Shown(Zoom()));

  // A locked slot takes no taps.
  TapUI(Slot("s1", 0)->gameObject());
  EXPECT_FALSE(Shown(Zoom()));

  // A row's further slots (copies of its first) open their own picture.
  TapUI(Slot("s1", 1)->m_Img->gameObject());
  ASSERT_TRUE(Shown(Zoom()));
  EXPECT_EQ(Zoom()->GetChild(0)->GetComponent<engine::Image>()->sprite(),
            engine::Resources::Load<engine::Sprite>("Achievement/ach_reader"));
  Frames(30);
  TapUI(Zoom()->FindChild("CloseBtn"));
  Frames(30);
  ASSERT_FALSE(Shown(Zoom()));

  // The picture of s2 (achievement 3) pops up from nothing over 0.5 s.
  TapUI(Slot("s2", 0)->m_Img->gameObject());
  ASSERT_TRUE(Shown(Zoom()));
  EXPECT_EQ(Zoom()->GetChild(0)->GetComponent<engine::Image>()->sprite(), Slot("s2", 0)->m_Img->sprite());
  EXPECT_GT(ZoomScale(), 0.0f);
  EXPECT_LT(ZoomScale(), 1.0f);
  Frames(30);
  EXPECT_FLOAT_EQ(ZoomScale(), 1.0f);

  // The close button shrinks it away over 0.5 s, then hides it.
  TapUI(Zoom()->FindChild("CloseBtn"));
  EXPECT_TRUE(Shown(Zoom()));
  EXPECT_LT(ZoomScale(), 1.0f);
  Frames(30);
  EXPECT_FALSE(Shown(Zoom()));

  // A tap anywhere on the dimmed backdrop closes it as well.
  TapUI(Slot("s2", 0)->m_Img->gameObject());
  Frames(30);
  TapScreen({20, 20});
  Frames(30);
  EXPECT_FALSE(Shown(Zoom()));
}

TEST_F(AchievementAlbumTest, EitherAlbumHidesTheBannerAndItsBackButtonReturnsToLevelSelection) {
  struct BannerAdapter final : lockwise::IADSAdapter {
    void ShowBanner(const std::string& id) override { shown.push_back(id); }
    void ShowBanner(const std::string& id, engine::Vec2, const engine::Camera*) override {
      shown.push_back(id);
    }
    void HideBanner(const std::string& id) override { hidden.push_back(id); }
    void ForceUpdatePosition(const std::string&, int, int) override {}
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    int ShowInterstitial() override { return 0; }
    int ShowRewardedVideo() override { return 0; }
    bool AdsIsPermission(const std::string&) override { return false; }
    bool AdsIsReady(const std::string&) override { return false; }
    std::vector<std::string> shown, hidden;
  };
  auto ads = std::make_shared<BannerAdapter>();
  lockwise::LWADSManager::Init(ads);
  for (const char* scene : {"AchievementScene", "AchievementPages"}) {
    SCOPED_TRACE(scene);
    ads->hidden.clear();
    Open(scene);
    EXPECT_EQ(ads->hidden, std::vector<std::string>{"banner"});
    EXPECT_TRUE(ads->shown.empty());
    TapUI(Named("BackBtn"));
    Frames(1);
    EXPECT_EQ(ActiveScene(), "StageScene");
  }
}

// The rows follow the achievements by ID, so a level whose IDs are not
// consecutive gets two rows; the album says so.
TEST_F(AchievementAlbumTest, ALevelWhoseAchievementIdsAreNotConsecutiveGetsASecondRowAndAWarning) {
  Restart({{1, "s1"}, {2, "s1"}, {3, "s2"}, {4, "s1"}});
  testsupport::LogLines log;
  Open("AchievementScene");
  const engine::RectTransform* content = album()->m_Content.Get();
  ASSERT_EQ(content->childCount(), 6u);
  // Both rows of s1 are laid out, their slots side by side about the middle.
  const engine::Transform* first = content->GetChild(1);
  ASSERT_EQ(first->childCount(), 2u);
  const float left = ScreenCentre(first->GetChild(0)->gameObject()).x;
  const float right = ScreenCentre(first->GetChild(1)->gameObject()).x;
  EXPECT_LT(left, right);
  EXPECT_NEAR((left + right) / 2, 160.0f, 0.5f);
  ASSERT_EQ(content->GetChild(5)->childCount(), 1u);
  EXPECT_NEAR(ScreenCentre(content->GetChild(5)->GetChild(0)->gameObject()).x, 160.0f, 0.5f);
  EXPECT_TRUE(log.Has(engine::log::Level::Warn,
                      "VelAchScene: Configs/AchievementCfg: the achievements of level \"s1\" are not "
                      "consecutive by ID; the level gets a second row"));
}

}  // namespace
}  // namespace albumtest
