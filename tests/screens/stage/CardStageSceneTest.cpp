// The level selection book through the real start-up and input path: the
// page it opens on, the look of each lock state, and that one tap on an open
// level's bookmark starts it once while no tapping starts a locked level.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventData.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/stage/Bookmark.h"
#include "screens/stage/CardStageScene.h"
#include "screens/stage/MenuTest.h"
#include "support/LogLines.h"
#include "widgets/buttons/TBButtonScale.h"
#include "widgets/buttons/TBImageGray.h"
#include "widgets/pageview/TBPageView.h"

namespace menutest {
namespace {

using lockwise::Bookmark;
using lockwise::CardStageScene;

class CardStageSceneTest : public MenuTest {
 protected:
  // The book as a player who has finished the tutorial sees it.
  void SetUp() override {
    MenuTest::SetUp();
    StartOn("StageScene");
    lockwise::LWUserDataManager::SP()->SetIsGuide(true);
    Enter("StageScene");
  }
  // Shown inside the screen's width: on the page in view.
  bool OnScreen(const Bookmark* b) const {
    const float x = ScreenCentre(b->gameObject()).x;
    return x > 0 && x < 320;
  }
};

TEST_F(CardStageSceneTest, OpensOnThePageOfTheLevelLeft) {
  struct Case {
    int curLevel;
    int page;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 2}, {99, 2}, {-3, 1}};
  for (const Case& c : cases) {
    lockwise::KRInstance::SP()->curLevel = c.curLevel;
    Enter("StageScene");
    CardStageScene* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(CardStageScene::CurPage(), c.page) << c.curLevel;
    EXPECT_EQ(book->m_ScrollRect->currentPage(), c.page - 1) << c.curLevel;
    EXPECT_EQ(book->turnPage[0]->sprite(), c.page == 1 ? book->m_Light : book->m_Gray) << c.curLevel;
    EXPECT_EQ(book->turnPage[1]->sprite(), c.page == 2 ? book->m_Light : book->m_Gray) << c.curLevel;
    ASSERT_EQ(book->m_PageTitles.size(), 2u);
    EXPECT_EQ(book->m_PageTitles[0]->activeSelf(), c.page == 1) << c.curLevel;
    EXPECT_EQ(book->m_PageTitles[1]->activeSelf(), c.page == 2) << c.curLevel;
    EXPECT_EQ(book->m_PreBtn->activeSelf(), c.page == 2) << c.curLevel;
    EXPECT_EQ(book->m_NextBtn->activeSelf(), c.page == 1) << c.curLevel;
    EXPECT_EQ(OnScreen(BookmarkOf(1)), c.page == 1) << c.curLevel;
    EXPECT_EQ(OnScreen(BookmarkOf(21)), c.page == 2) << c.curLevel;
  }
}

TEST_F(CardStageSceneTest, BookmarksShowTheLockStateOfTheirLevel) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s1 won, s2 open
  Enter("StageScene");
  struct Case {
    int number;
    int lockType;
  };
  const Case cases[] = {{1, 2}, {2, 1}, {3, 0}, {7, 0}, {40, 0}};
  for (const Case& c : cases) {
    const Bookmark* b = BookmarkOf(c.number);
    ASSERT_NE(b, nullptr);
    const bool locked = c.lockType == 0;
    EXPECT_EQ(b->LockType(), c.lockType) << c.number;
    EXPECT_EQ(b->m_NumTxt->text(), std::to_string(c.number));
    EXPECT_EQ(b->gameObject()->GetComponent<Tamber::TBButtonScale>()->enabled(), !locked) << c.number;
    EXPECT_EQ(b->js_Image->gameObject()->activeSelf(), !locked) << c.number;
    EXPECT_EQ(b->m_LockImg->activeSelf(), locked) << c.number;
    EXPECT_EQ(b->m_Image->gameObject()->GetComponent<Tamber::TBImageGray>()->IsGray(), locked) << c.number;
    if (c.lockType == 2) {
      EXPECT_EQ(b->m_NumTxt->color(), Bookmark::kWonNumColor);
      EXPECT_EQ(b->m_Image->sprite(), b->m_WonSp);
    }
    if (c.lockType == 1) {
      EXPECT_EQ(b->m_NumTxt->color(), engine::Color::White());
    }
  }
}

TEST_F(CardStageSceneTest, OneTapOnAnOpenBookmarkStartsItsLevel) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s1 won, s2 open
  struct Case {
    int number;
    const char* level;
    const char* scene;  // s2 ships no scene: the book stays
  };
  const Case cases[] = {{1, "s1", "Level1"}, {2, "s2", "StageScene"}};
  for (const Case& c : cases) {
    Enter("StageScene");
    starts.clear();
    CardStageScene::m_CurLevel = -1;
    Tap(BookmarkOf(c.number)->gameObject());
    EXPECT_EQ(starts, std::vector<std::string>{c.level}) << c.number;
    EXPECT_EQ(CardStageScene::m_CurLevel, c.number - 1) << c.number;
    EXPECT_EQ(ClicksPlaying(), 1) << c.number;
    Frames(2);
    EXPECT_EQ(Active(), c.scene) << c.number;
  }
}

TEST_F(CardStageSceneTest, ADoubleTapStartsTheLevelOnce) {
  DoubleTap(BookmarkOf(1)->gameObject());
  EXPECT_EQ(starts, std::vector<std::string>{"s1"});
  EXPECT_EQ(Active(), "Level1");
}

TEST_F(CardStageSceneTest, LockedBookmarksIgnoreTapsHoweverFast) {
  Bookmark* locked = BookmarkOf(2);
  // No press effect, no sound.
  Down(locked->gameObject());
  Frames(1);
  EXPECT_EQ(locked->transform()->localScale().x, 1.0f);
  Up(locked->gameObject());
  Frames(2);
  EXPECT_EQ(ClicksPlaying(), 0);
  Tap(locked->gameObject());
  Tap(locked->gameObject());
  DoubleTap(locked->gameObject());
  DoubleTap(locked->gameObject());
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(Book()->selectedItem(), nullptr);
  EXPECT_EQ(locked->SelectType(), 0);
  EXPECT_EQ(Active(), "StageScene");
}

TEST_F(CardStageSceneTest, ABookmarkShownOpenStartsNothingWhenTheSaveHasItsLevelLocked) {
  Bookmark* shown = BookmarkOf(3);
  shown->SetLockType(lockwise::StageItem::kOpen);
  DoubleTap(shown->gameObject());
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(Active(), "StageScene");
}

TEST_F(CardStageSceneTest, TwoFingersInOneFrameStartAtMostOneLevel) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s1 won, s2 open, from s3 on locked
  engine::Input::SetMultiTouchEnabled(true);
  struct Case {
    int first, second;  // bookmarks under fingers 0 and 1
    std::vector<std::string> starts;
  };
  const Case cases[] = {{3, 4, {}},     {3, 3, {}},     {1, 3, {"s1"}}, {3, 1, {"s1"}},
                        {2, 4, {"s2"}}, {1, 1, {"s1"}}, {1, 2, {"s1"}}, {2, 1, {"s2"}}};
  for (const Case& c : cases) {
    Enter("StageScene");
    starts.clear();
    Down(BookmarkOf(c.first)->gameObject(), 0);
    Down(BookmarkOf(c.second)->gameObject(), 1);
    Frames(1);
    Up(BookmarkOf(c.second)->gameObject(), 1);
    Up(BookmarkOf(c.first)->gameObject(), 0);
    Frames(3);
    EXPECT_EQ(starts, c.starts) << c.first << " " << c.second;
  }
}

TEST_F(CardStageSceneTest, TapsWhileThePageSlidesOrOnThePageNotShownStartNothing) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s2 open
  Enter("StageScene");
  CardStageScene* book = Book();
  Bookmark* open = BookmarkOf(2);
  // The next-page button, then at once bookmarks as they slide.
  Tap(book->m_NextBtn.Get());
  ASSERT_TRUE(book->m_ScrollRect->isSettling());
  Tap(open->gameObject());
  DoubleTap(BookmarkOf(3)->gameObject());
  DoubleTap(BookmarkOf(22)->gameObject());
  EXPECT_TRUE(starts.empty());
  Frames(60);
  ASSERT_FALSE(book->m_ScrollRect->isSettling());
  EXPECT_EQ(CardStageScene::CurPage(), 2);
  DoubleTap(BookmarkOf(21)->gameObject());  // no level of its own
  // A bookmark of page 1, not shown, reached past the screen.
  engine::PointerEventData data;
  open->onClickItem(open->gameObject(), data);
  EXPECT_TRUE(starts.empty());
  // Back to page 1: not while the page slides in; once it rests one tap
  // starts the level.
  Tap(book->m_PreBtn.Get());
  Frames(14);  // nearly settled: a press and release land on the same bookmark
  const engine::Vec2 at = ScreenCentre(open->gameObject());
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
  Frames(1);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
  Frames(1);
  ASSERT_TRUE(book->m_ScrollRect->isSettling());
  EXPECT_TRUE(starts.empty());
  Frames(60);
  Tap(open->gameObject());
  EXPECT_EQ(starts, std::vector<std::string>{"s2"});
}

TEST_F(CardStageSceneTest, ADragAcrossTheBookTurnsThePageAndTheDotsHeadingAndButtonsFollow) {
  // Across most of the page: a page turn however long it takes.
  const engine::Vec2 from = ScreenCentre(BookmarkOf(8)->gameObject());
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {from.x - 20.0f * i, from.y});
    Frames(1);
  }
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {from.x - 200, from.y});
  Frames(60);
  CardStageScene* book = Book();
  EXPECT_EQ(CardStageScene::CurPage(), 2);
  EXPECT_EQ(book->turnPage[1]->sprite(), book->m_Light);
  EXPECT_TRUE(book->m_PageTitles[1]->activeSelf());
  EXPECT_FALSE(book->m_PageTitles[0]->activeSelf());
  EXPECT_TRUE(book->m_PreBtn->activeSelf());
  EXPECT_FALSE(book->m_NextBtn->activeSelf());
  EXPECT_TRUE(OnScreen(BookmarkOf(21)));
  EXPECT_EQ(book->selectedItem(), nullptr);
  EXPECT_TRUE(starts.empty());
}

TEST_F(CardStageSceneTest, AnOpenLevelWithoutItsSceneLeavesTheBookRunning) {
  lockwise::LWUserDataManager::SP()->ChangeLevelDataType("s1");  // s2 open, no scene shipped
  Enter("StageScene");
  testsupport::LogLines log;
  Tap(BookmarkOf(2)->gameObject());
  Frames(2);
  EXPECT_EQ(starts, std::vector<std::string>{"s2"});
  EXPECT_EQ(Active(), "StageScene");
  EXPECT_FALSE(log.empty());
  // Another bookmark starts on its first tap.
  Tap(BookmarkOf(1)->gameObject());
  EXPECT_EQ(starts, (std::vector<std::string>{"s2", "s1"}));
  EXPECT_EQ(Active(), "Level1");
}

TEST_F(CardStageSceneTest, HomeGoesToTheTitleAndTheNextVisitOpensOnPageOne) {
  lockwise::KRInstance::SP()->curLevel = 21;
  Enter("StageScene");
  ASSERT_EQ(CardStageScene::CurPage(), 2);
  engine::GameObject* home = Book()->gameObject()->FindChild("SafeArea/HomeBtn");
  ASSERT_NE(home, nullptr);
  Tap(home);
  EXPECT_EQ(Active(), "Welcome");
  EXPECT_EQ(lockwise::KRInstance::SP()->curLevel, 0);
  Enter("StageScene");
  EXPECT_EQ(CardStageScene::CurPage(), 1);
}

}  // namespace
}  // namespace menutest
