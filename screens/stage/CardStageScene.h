#pragma once
// The level selection book ("StageScene"): two pages of bookmarks in a
// paged view, a dot and a heading per page and previous/next page buttons.
// It opens on the page of KRInstance::curLevel. One tap on a playable
// bookmark starts its level. Taps while a page turns, on a bookmark of a page
// not shown, or after a start was asked for in the same frame are ignored,
// and a level is started only when the progress has it open, so no tapping
// starts a locked level.
//
// The list button shows the flat level list instead of the book.
//
// The page state is kept across scene loads for the run; each start
// computes the page again from curLevel.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "lockwise/records/LevelVo.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Tamber {
class TBPageView;
}

namespace lockwise {

class StageItem;

class CardStageScene : public engine::Component {
 public:
  static constexpr const char* kAlbumScene = "AchievementScene";

  static inline int m_CurLevel = 0;  // index of the last selected bookmark
  static inline int m_CurPage = 1;   // from 1
  static inline int page = 2;        // number of pages

  engine::Ref<Tamber::TBPageView> m_ScrollRect;
  // Its first two children are the pages, each page's children its bookmarks.
  engine::Ref<engine::RectTransform> m_content;
  engine::Ref<engine::GameObject> m_PreBtn;
  engine::Ref<engine::GameObject> m_NextBtn;
  std::vector<engine::Ref<engine::Image>> turnPage;  // a dot per page
  // A heading per page; the current page's is shown.
  std::vector<engine::Ref<engine::GameObject>> m_PageTitles;
  std::shared_ptr<engine::Sprite> m_Gray;
  std::shared_ptr<engine::Sprite> m_Light;
  // The book and the flat level list (StageScene) shown instead of it.
  engine::Ref<engine::GameObject> m_BookView;
  engine::Ref<engine::GameObject> m_ListView;

  // The page `curLevel` opens on with `pageLevel` bookmarks a page, within
  // 1..pages.
  static int PageOfLevel(int curLevel, int pageLevel, int pages);

  static int CurPage() { return m_CurPage; }
  void SetCurPage(int value);

  void ClickHome();
  void ClickAchBtn();
  void ClickNextStage();
  void ClickPreStage();
  // Shows the flat list instead of the book, and the book again.
  void ClickList();
  void ClickBook();
  void onSelectLevel(StageItem& item);
  // Selects without starting a level.
  void ChangeMSelectedItem(StageItem& item);
  // Launch's level-over action: back to the level selection.
  static void LevelOverAction();

  StageItem* selectedItem() const { return m_SelectedItem.Get(); }
  const std::vector<engine::Ref<StageItem>>& items() const { return m_Item; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Shows the page buttons, dots and title of m_CurPage.
  void onUpdatePageBtn();
  void SetPageNumber(int num);
  void InitBookmark();
  void onPageChanged();
  bool Turning() const;
  int IndexOf(const StageItem& item) const;
  int BookmarksPerPage() const;

  engine::Ref<StageItem> m_SelectedItem;
  std::vector<LevelVo> m_Lists;
  std::vector<engine::Ref<StageItem>> m_Item;
  int m_pageListener = 0;
  int64_t m_startFrame = -1;
};

}  // namespace lockwise
