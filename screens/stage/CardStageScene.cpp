/*
 * Drives the level selection from the opening page to the start of a level. Start works out the
 * page, then InitBookmark pairs the bookmarks with the level table and gives them callbacks into
 * the scene. Page buttons and drags both end in m_CurPage and onUpdatePageBtn. A tap has to pass
 * the checks in onSelectLevel before LevelManager is asked for the level. m_Item holds just the
 * bookmarks that have a level, in table order, so its indices match those of m_Lists.
 */
#include "screens/stage/CardStageScene.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/shared/KRInstance.h"
#include "screens/common/ButtonSounds.h"
#include "screens/stage/StageItem.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/pageview/TBPageView.h"

namespace lockwise {

namespace {

constexpr const char* kWelcomeScene = "Welcome";

// Without a director the request is dropped silently.
void Load(const char* scene) {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(scene);
}

// The bookmarks of the first two pages, in order.
std::vector<StageItem*> Bookmarks(const engine::RectTransform* content) {
  std::vector<StageItem*> out;
  if (!content) return out;
  const engine::GameObject* pages = content->gameObject();
  // Children after the second page are left out, and so are children of a page that carry no
  // StageItem.
  for (size_t p = 0; p < std::min<size_t>(2, pages->childCount()); ++p) {
    const engine::GameObject* pageObject = pages->GetChild(p);
    for (size_t i = 0; i < pageObject->childCount(); ++i)
      if (auto* item = pageObject->GetChild(i)->GetComponent<StageItem>()) out.push_back(item);
  }
  return out;
}

}  // namespace

int CardStageScene::PageOfLevel(int curLevel, int pageLevel, int pages) {
  // curLevel counts from 1, which is why the divisor is pageLevel + 1. With 14 bookmarks a page,
  // level 14 gives 14 / 15 + 1 = 1 and level 15 gives 2; level 30 gives 3, which the clamp brings
  // back to 2. The inner max calls keep a negative level or a page size below 1 from upsetting the
  // division.
  const int computed = std::max(curLevel, 0) / (std::max(pageLevel, 1) + 1) + 1;
  return std::clamp(computed, 1, std::max(pages, 1));
}

void CardStageScene::Start() {
  const KRInstance* shared = KRInstance::SP();
  page = 2;
  m_CurPage = PageOfLevel(shared->curLevel, shared->pageLevel, page);
  if (Tamber::TBPageView* view = m_ScrollRect.Get()) {
    // The view counts pages from 0, m_CurPage from 1. The listener is added after Init, so setting
    // the opening page cannot reach onPageChanged.
    view->Init(m_CurPage - 1);
    m_pageListener = view->onPageChange.AddListener([this] { onPageChanged(); });
  }
  onUpdatePageBtn();
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  InitBookmark();
  // The list plays its own.
  engine::GameObject* book = m_BookView.Get();
  PlayButtonSounds(book ? *book : *gameObject());
}

void CardStageScene::OnDestroy() {
  // A listener id of 0 means that Start registered none.
  if (Tamber::TBPageView* view = m_ScrollRect.Get(); view && m_pageListener)
    view->onPageChange.RemoveListener(m_pageListener);
}

// Counts all children of the first page, while Bookmarks skips those without a StageItem. The page
// check in onSelectLevel therefore needs each child there to be a bookmark.
int CardStageScene::BookmarksPerPage() const {
  const engine::RectTransform* content = m_content.Get();
  if (!content || content->gameObject()->childCount() == 0) return 0;
  return static_cast<int>(content->gameObject()->GetChild(0)->childCount());
}

void CardStageScene::InitBookmark() {
  m_Lists.clear();
  for (const LevelVo* level : LevelVoCfgMgr::SP()->LevelVoLists) m_Lists.push_back(level->Clone());
  m_Item.clear();
  const std::vector<StageItem*> bookmarks = Bookmarks(m_content.Get());
  // Surplus levels are only logged: the loop below runs over the bookmarks, so levels past the
  // last one get no place in the book.
  if (m_Lists.size() > bookmarks.size())
    engine::log::Error("CardStageScene: the book holds " + std::to_string(bookmarks.size()) +
                       " bookmarks; the level table lists " + std::to_string(m_Lists.size()) + " levels");
  // The callbacks hold a reference and test it before use, so a tap that finds no scene does
  // nothing.
  const engine::Ref<CardStageScene> self(this);
  for (size_t i = 0; i < bookmarks.size(); ++i) {
    StageItem* item = bookmarks[i];
    const int number = static_cast<int>(i) + 1;
    if (i >= m_Lists.size()) {
      // A bookmark without a level yet stays locked.
      item->InitData("", number, StageItem::kLocked);
      // It gets no callbacks and no entry in m_Item, so IndexOf gives -1 for it.
      continue;
    }
    const std::string& id = m_Lists[i].ID;
    item->InitData(id, number, LevelLockType(id));
    item->OnSelectedHanld = [self](StageItem& tapped) {
      if (CardStageScene* scene = self.Get()) scene->onSelectLevel(tapped);
    };
    item->OnChangeNowItem = [self](StageItem& tapped) {
      if (CardStageScene* scene = self.Get()) scene->ChangeMSelectedItem(tapped);
    };
    m_Item.emplace_back(item);
  }
}

void CardStageScene::onUpdatePageBtn() {
  // With two pages, page 1 shows only the next button and page 2 only the previous one.
  if (engine::GameObject* next = m_NextBtn.Get()) next->SetActive(m_CurPage != page);
  if (engine::GameObject* prev = m_PreBtn.Get()) prev->SetActive(m_CurPage != 1);
  SetPageNumber(m_CurPage - 1);
}

// num counts from 0, so page 2 lights entry 1 of both lists. The lists are walked separately and
// may differ in length.
void CardStageScene::SetPageNumber(int num) {
  for (size_t k = 0; k < turnPage.size(); ++k)
    if (engine::Image* dot = turnPage[k].Get()) dot->SetSprite(static_cast<int>(k) == num ? m_Light : m_Gray);
  for (size_t k = 0; k < m_PageTitles.size(); ++k)
    if (engine::GameObject* title = m_PageTitles[k].Get()) title->SetActive(static_cast<int>(k) == num);
}

void CardStageScene::SetCurPage(int value) {
  // Next on page 2 of 2 asks for page 3 and stays on 2. The buttons and dots change at once,
  // before the view is told to turn.
  m_CurPage = std::clamp(value, 1, page);
  onUpdatePageBtn();
  if (Tamber::TBPageView* view = m_ScrollRect.Get()) view->GotoPage(m_CurPage - 1, true);
}

void CardStageScene::onPageChanged() {
  const Tamber::TBPageView* view = m_ScrollRect.Get();
  if (!view) return;
  // A drag moves the view without passing through SetCurPage, so the page is taken back from the
  // view here.
  m_CurPage = view->currentPage() + 1;
  onUpdatePageBtn();
}

void CardStageScene::ClickList() {
  if (engine::GameObject* list = m_ListView.Get()) list->SetActive(true);
  if (engine::GameObject* book = m_BookView.Get()) book->SetActive(false);
}

void CardStageScene::ClickBook() {
  if (engine::GameObject* book = m_BookView.Get()) book->SetActive(true);
  if (engine::GameObject* list = m_ListView.Get()) list->SetActive(false);
}

void CardStageScene::ClickNextStage() { SetCurPage(CurPage() + 1); }

void CardStageScene::ClickPreStage() { SetCurPage(CurPage() - 1); }

bool CardStageScene::Turning() const {
  const Tamber::TBPageView* view = m_ScrollRect.Get();
  return view && (view->isSettling() || view->isPageDragging());
}

// Compares by address, so two bookmarks with the same level ID would still be told apart.
int CardStageScene::IndexOf(const StageItem& item) const {
  for (size_t i = 0; i < m_Item.size(); ++i)
    if (m_Item[i].Get() == &item) return static_cast<int>(i);
  return -1;
}

void CardStageScene::onSelectLevel(StageItem& item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  // One start a frame: the scene goes at the start of the next one.
  if (engine::Time::frameCount() == m_startFrame) return;
  if (Turning()) return;
  const int perPage = BookmarksPerPage();
  // The index tells the bookmark's page: with 14 a page, indices 0 to 13 belong to page 1 and 14
  // onwards to page 2. A count of 0 skips the check.
  if (perPage > 0 && (index < perPage ? 1 : 2) != m_CurPage) return;
  // Both the bookmark's own type and the current progress are asked, as the type was set when the
  // book was filled and may be older.
  if (item.LockType() == StageItem::kLocked || LevelLockType(item.LevelID()) == StageItem::kLocked) return;
  // Recorded only after the checks have passed, so a refused tap does not block a valid one in the
  // same frame.
  m_startFrame = engine::Time::frameCount();
  m_SelectedItem = &item;
  // The level's scene replaces this one at the start of the next frame.
  LevelManager::SP()->CreateLevel(item.LevelID());
  item.SetSelectType(1);
  m_CurLevel = index;
}

void CardStageScene::ChangeMSelectedItem(StageItem& item) {
  m_SelectedItem = &item;
  // An item that is not in m_Item is still selected, but its index of -1 is stored as 0.
  m_CurLevel = std::max(IndexOf(item), 0);
}

void CardStageScene::ClickHome() {
  // With curLevel at 0, PageOfLevel gives page 1, so the book opens at its beginning the next
  // time.
  KRInstance::SP()->curLevel = 0;
  Load(kWelcomeScene);
}

void CardStageScene::ClickAchBtn() { Load(kAlbumScene); }

void CardStageScene::LevelOverAction() { Load(LevelManager::kLevelSelectScene); }

}  // namespace lockwise
