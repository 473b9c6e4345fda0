/*
 * Builds the album's pages once at start: it works out how many the achievement list needs, copies
 * a page for each, fills it with slots that show the player's progress, lays them out and hands
 * the finished strip to the page view. A running index carries on from page to page, so slots
 * follow list order. Missing references or a page size below 1 end the setup with an error in the
 * log.
 */
#include "screens/album/AchievementScene.h"

#include <algorithm>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "framework/director/TBDirector.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "screens/album/AchievementItem.h"
#include "screens/album/AlbumLayout.h"
#include "screens/common/ButtonSounds.h"
#include "services/gameads/LWADSManager.h"
#include "widgets/pageview/TBPageView.h"

namespace lockwise {

void AchievementScene::Start() {
  // Before the rows are copied: each copy takes its template's listener.
  PlayButtonSounds(*gameObject());
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  Tamber::TBPageView* view = m_PageView.Get();
  engine::RectTransform* content = view ? view->content() : nullptr;
  const engine::RectTransform* pageTemplate = m_PageTemplate.Get();
  const AchievementItem* itemTemplate = m_ItemTemplate.Get();
  if (!content || !pageTemplate || !itemTemplate || m_Num < 1) {
    engine::log::Error(
        "AchievementScene: m_PageView with a content, m_PageTemplate, m_ItemTemplate and m_Num > 0 "
        "must be set");
    return;
  }

  const std::vector<const AchievementVo*>& list = AchievementVoCfgMgr::SP()->AchievementVoLists;
  const size_t perPage = static_cast<size_t>(m_Num);
  // Rounds up: 25 achievements at 12 a page give (25 + 11) / 12 = 3 pages, and an empty list gives
  // none.
  const size_t pages = (list.size() + perPage - 1) / perPage;
  const int columns = std::max(1, m_Columns);
  // Taken from the full page size, not from the slots present, so a part-filled last page keeps
  // the cell size of the others: 12 slots in 3 columns make 4 rows.
  const int rows = (m_Num + columns - 1) / columns;
  const float pageWidth = pageTemplate->size().x;
  const LWUserDataManager* progress = LWUserDataManager::SP();
  size_t next = 0;
  for (size_t p = 0; p < pages; ++p) {
    engine::GameObject* pageObject = engine::Instantiate(*pageTemplate->gameObject(), content);
    if (!pageObject) continue;
    pageObject->SetActive(true);
    auto* pageRect = dynamic_cast<engine::RectTransform*>(pageObject->transform());
    pageRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    pageRect->SetPivot({0, 0.5f});
    // Pages hang from the left edge of the content; with a width of 700, page index 2 starts at x
    // 1400.
    pageRect->SetAnchoredPosition({pageWidth * static_cast<float>(p), 0});
    std::vector<engine::RectTransform*> slots;
    for (size_t k = 0; k < perPage && next < list.size(); ++k, ++next) {
      engine::GameObject* slot = engine::Instantiate(*itemTemplate->gameObject(), pageRect);
      AchievementItem* item = slot ? slot->GetComponent<AchievementItem>() : nullptr;
      if (!item) continue;
      slot->SetActive(true);
      const AchievementVo* vo = list[next];
      item->SetAchievementImage(progress->IsAchievement(vo->ID) ? vo->Path : std::string());
      item->InitStars();
      m_Items.push_back(item);
      slots.push_back(dynamic_cast<engine::RectTransform*>(slot->transform()));
    }
    album::Grid(slots, columns, rows);
  }
  content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                     pageWidth * static_cast<float>(pages));
  // Comes last, when the content has its pages and its full width.
  view->Init(m_Page);
}

void AchievementScene::ClickBack() {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene(kBackScene);
}

}  // namespace lockwise
