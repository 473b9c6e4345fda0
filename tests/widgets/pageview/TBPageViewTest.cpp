// Paged views through injected drags and taps: swipe versus distance
// decisions, settling, the dots, and what two fingers do.

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/backend/Texture.h"
#include "widgets/input/PointerTest.h"
#include "widgets/pageview/TBPageIndicator.h"
#include "widgets/pageview/TBPageView.h"

namespace pointertest {
namespace {

using Tamber::TBPageIndicator;
using Tamber::TBPageView;

std::shared_ptr<engine::Sprite> Dot(uint8_t shade) {
  std::vector<uint8_t> px;
  for (int i = 0; i < 20 * 20; ++i) px.insert(px.end(), {shade, shade, shade, 255});
  return engine::Sprite::Create(engine::Texture::FromPixels(20, 20, px));
}

// Page width 400 canvas units = 200 screen pixels; the view is centred.
constexpr float kPage = 400;

class PageViewTest : public PointerTest {
 protected:
  // A horizontal paged view of `pages` pages with dots below it, set up
  // before its first frame so that it initialises itself, unless `initPage`
  // asks for an explicit Init before that frame.
  TBPageView* Build(int pages, bool withDots = true, std::optional<int> initPage = {}) {
    engine::GameObject* viewGo = UIBox("Pages", {0, 100}, {kPage, 300});
    engine::GameObject* contentGo = engine::GameObject::CreateUI("Content");
    contentGo->transform()->SetParent(viewGo->transform(), false);
    auto* content = static_cast<engine::RectTransform*>(contentGo->transform());
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetSizeDelta({kPage * static_cast<float>(pages), 300});
    for (int i = 0; i < pages; ++i) {
      engine::GameObject* page = engine::GameObject::CreateUI("Page" + std::to_string(i));
      page->transform()->SetParent(content, false);
      auto* rt = static_cast<engine::RectTransform*>(page->transform());
      rt->SetAnchors({0, 0.5f}, {0, 0.5f});
      rt->SetPivot({0, 0.5f});
      rt->SetSizeDelta({kPage, 300});
      rt->SetAnchoredPosition({kPage * static_cast<float>(i), 0});
    }
    viewGo->SetActive(false);
    auto* view = viewGo->AddComponent<TBPageView>();
    view->SetContent(content);
    view->SetHorizontal(true);
    view->SetVertical(false);
    if (withDots) {
      engine::GameObject* dotsGo = engine::GameObject::CreateUI("Dots");
      dotsGo->transform()->SetParent(Tamber::TBDirector::SP()->TBUICanvas()->transform(), false);
      static_cast<engine::RectTransform*>(dotsGo->transform())->SetAnchoredPosition({0, -250});
      dots = dotsGo->AddComponent<TBPageIndicator>();
      dots->defaultState = Dot(120);
      dots->selectedState = Dot(250);
      dots->space = 10;
      view->pageIndicator = dots;
    }
    viewGo->SetActive(true);
    if (initPage) view->Init(*initPage);
    view->onPageChange.AddListener([this] { ++pageChanges; });
    view->onScrollOver.AddListener([this] { ++scrollOvers; });
    Frames(2);
    return view;
  }
  float ContentX(const TBPageView* v) const { return v->content()->anchoredPosition().x; }
  // The screen centre of the view, and a point dx screen pixels beside it.
  static engine::Vec2 Centre(float dx = 0) { return UIToScreen({0, 100}) + engine::Vec2{dx, 0}; }
  // Frames until the view has arrived (at most 60), then one more.
  void Settle(const TBPageView* v) {
    for (int i = 0; i < 60 && v->isSettling(); ++i) Frames(1);
    Frames(1);
  }
  engine::Vec2 DotAt(int i) const { return UIToScreen({30.0f * static_cast<float>(i) - 60, -250}); }

  TBPageIndicator* dots = nullptr;
  int pageChanges = 0;
  int scrollOvers = 0;
};

TEST_F(PageViewTest, FivePagesEndAtIndexFour) {
  TBPageView* v = Build(5);
  EXPECT_EQ(v->totalPage(), 4);
  EXPECT_EQ(v->currentPage(), 0);
  EXPECT_FALSE(v->HasPrevPage());
  v->GotoPage(4, false);
  EXPECT_FALSE(v->HasNextPage());
  EXPECT_TRUE(v->HasPrevPage());
  EXPECT_EQ(ContentX(v), -4 * kPage);
  EXPECT_EQ(scrollOvers, 0);  // a jump does not report settling
}

TEST_F(PageViewTest, InitClampsThePage) {
  TBPageView* v = Build(3, false);
  v->Init(7);
  EXPECT_EQ(v->currentPage(), 2);
  EXPECT_EQ(ContentX(v), -2 * kPage);
  v->Init(-1);
  EXPECT_EQ(v->currentPage(), 0);
}

TEST_F(PageViewTest, AnExplicitInitBeforeTheFirstFrameReplacesTheAutomaticOne) {
  TBPageView* v = Build(3, true, 2);
  EXPECT_EQ(v->currentPage(), 2);
  EXPECT_EQ(ContentX(v), -2 * kPage);
  EXPECT_FALSE(v->autoInit);
  EXPECT_EQ(dots->transform()->childCount(), 3u);  // built once
}

TEST_F(PageViewTest, AQuickShortSwipeTurnsThePage) {
  TBPageView* v = Build(5);
  v->GotoPage(2, false);
  pageChanges = 0;
  // 60 pixels to the left in 6 frames (0.1 s): far less than half a page.
  Drag(Centre(), Centre(-60), 6);
  EXPECT_EQ(v->currentPage(), 3);
  EXPECT_EQ(pageChanges, 1);
  Settle(v);
  EXPECT_EQ(ContentX(v), -3 * kPage);
  EXPECT_EQ(scrollOvers, 1);
}

TEST_F(PageViewTest, SlowDragsGoByDistance) {
  TBPageView* v = Build(5);
  v->GotoPage(2, false);
  // 40 % of the page width (80 px) over half a second: back to page 2.
  Drag(Centre(), Centre(-80), 30);
  EXPECT_EQ(v->currentPage(), 2);
  Settle(v);
  EXPECT_EQ(ContentX(v), -2 * kPage);
  // 60 % (120 px) to the right: the previous page.
  Drag(Centre(), Centre(120), 30);
  EXPECT_EQ(v->currentPage(), 1);
  Settle(v);
  EXPECT_EQ(ContentX(v), -1 * kPage);
}

TEST_F(PageViewTest, ASwipePastTheLastPageSettlesBack) {
  TBPageView* v = Build(5);
  v->GotoPage(4, false);
  pageChanges = 0;
  Drag(Centre(), Centre(-60), 6);
  EXPECT_EQ(v->currentPage(), 4);
  EXPECT_EQ(pageChanges, 0);
  Settle(v);
  EXPECT_EQ(ContentX(v), -4 * kPage);
  EXPECT_EQ(scrollOvers, 1);
}

TEST_F(PageViewTest, SettlingCoversAFifthOfTheRestPerFrame) {
  TBPageView* v = Build(5);
  v->ShowPage(1);
  EXPECT_EQ(pageChanges, 1);  // at the start, not at the end
  EXPECT_EQ(ContentX(v), 0);
  Frames(1);
  EXPECT_NEAR(ContentX(v), -0.2f * kPage, 0.01f);
  Frames(1);
  EXPECT_NEAR(ContentX(v), -0.36f * kPage, 0.01f);
  EXPECT_EQ(scrollOvers, 0);
  Settle(v);
  EXPECT_EQ(ContentX(v), -kPage);
  EXPECT_EQ(scrollOvers, 1);
}

TEST_F(PageViewTest, TappingADotShowsItsPage) {
  TBPageView* v = Build(5);
  ASSERT_EQ(dots->gameObject()->childCount(), 5u);
  Tap(DotAt(2));
  EXPECT_EQ(v->currentPage(), 2);
  EXPECT_EQ(pageChanges, 1);
  Settle(v);
  EXPECT_EQ(ContentX(v), -2 * kPage);
  // The selected picture moved to the third dot.
  auto sprite = [this](int i) {
    return dots->gameObject()->GetChild(static_cast<size_t>(i))->GetComponent<engine::Image>()->sprite();
  };
  EXPECT_EQ(sprite(2), dots->selectedState);
  EXPECT_EQ(sprite(0), dots->defaultState);
}

TEST_F(PageViewTest, TwoFingersNeitherDragNorTapDots) {
  TBPageView* v = Build(5);
  engine::Input::InjectTouch(1, engine::TouchPhase::Began, UIToScreen({250, -500}));
  Frames(1);
  Drag(Centre(), Centre(-150), 30);
  EXPECT_EQ(v->currentPage(), 0);
  Tap(DotAt(3));
  EXPECT_EQ(v->currentPage(), 0);
  EXPECT_EQ(pageChanges, 0);
  engine::Input::InjectTouch(1, engine::TouchPhase::Ended, UIToScreen({250, -500}));
  Frames(2);
  Tap(DotAt(3));
  EXPECT_EQ(v->currentPage(), 3);
}

TEST_F(PageViewTest, LosingFocusEndsADrag) {
  TBPageView* v = Build(5);
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, Centre());
  Frames(1);
  for (int i = 1; i <= 30; ++i) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, Centre(-4.0f * static_cast<float>(i)));
    Frames(1);
  }
  EXPECT_TRUE(v->isPageDragging());
  m_engine->backend().PostAppEvent({engine::AppEvent::Focus, false});
  Frames(1);
  EXPECT_FALSE(v->isPageDragging());
  EXPECT_EQ(v->currentPage(), 1);
  m_engine->backend().PostAppEvent({engine::AppEvent::Focus, true});
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, Centre(-120));
  Frames(2);
  EXPECT_EQ(v->currentPage(), 1);
}

TEST_F(PageViewTest, PagesOutsideTheRangeAreIgnored) {
  TBPageView* v = Build(3, false);
  v->GotoPage(5, true);
  v->GotoPage(-1, false);
  EXPECT_EQ(v->currentPage(), 0);
  EXPECT_EQ(pageChanges, 0);
  v->NextPage();
  v->NextPage();
  v->NextPage();
  EXPECT_EQ(v->currentPage(), 2);
}

}  // namespace
}  // namespace pointertest
