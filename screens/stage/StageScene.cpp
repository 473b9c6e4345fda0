/*
 * Builds the numbered level grid and handles taps on it. Start fills the shared, sorted m_Lists
 * once, then buildItems makes one item per entry, and the button sounds are attached last. Taps
 * come back through each item's OnSelectedHanld into onSelectLevel, which moves the selection or
 * has LevelManager create the level.
 */
#include "screens/stage/StageScene.h"

#include <algorithm>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "framework/director/TBDirector.h"
#include "lockwise/level/LevelManager.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "screens/common/ButtonSounds.h"
#include "screens/stage/StageItem.h"
#include "services/gameads/LWADSManager.h"

namespace lockwise {

int StageScene::Comparer(const LevelVo& x, const LevelVo& y) {
  if (x.Order < y.Order) return -1;
  return x.Order > y.Order ? 1 : 0;
}

// With 5 columns of 110 by 110 cells and a box 600 high, left is -220 and top is 245, so index 7
// falls in column 2, row 1, at (0, 135). The column count is raised to at least 1 because it
// divides the index.
engine::Vec2 StageScene::CellPosition(int index, const engine::RectTransform& box) const {
  const int columns = std::max(m_Columns, 1);
  const int column = index % columns;
  const int row = index / columns;
  const float left = -0.5f * static_cast<float>(columns - 1) * m_CellSize.x;
  const float top = 0.5f * box.rect().height - 0.5f * m_CellSize.y;
  return {left + static_cast<float>(column) * m_CellSize.x, top - static_cast<float>(row) * m_CellSize.y};
}

void StageScene::Start() {
  LWADSManager::HideBanner(LWADSManager::BannerAdsID);
  if (m_Lists.empty()) {
    for (const auto& [id, level] : LevelVoCfgMgr::SP()->ItemTable()) m_Lists.push_back(level.Clone());
    // The stable sort keeps levels of equal Order in the order the table gave them, so their
    // numbers do not depend on the sort.
    std::stable_sort(m_Lists.begin(), m_Lists.end(),
                     [](const LevelVo& x, const LevelVo& y) { return Comparer(x, y) < 0; });
  }
  buildItems();
  // After the copies are made, and not on the (inactive) template, whose
  // copies would take its listeners along.
  PlayButtonSounds(*gameObject(), false);
}

void StageScene::buildItems() {
  const StageItem* templ = m_ItemTemplate.Get();
  engine::RectTransform* box = m_Box.Get();
  if (!templ || !box) return;
  // The handlers hold a Ref and test it on each tap instead of keeping a bare pointer to the
  // scene.
  const engine::Ref<StageScene> self(this);
  for (size_t i = 0; i < m_Lists.size(); ++i) {
    engine::GameObject* copy = engine::Instantiate(*templ->gameObject(), box, false);
    auto* item = copy ? copy->GetComponent<StageItem>() : nullptr;
    if (!item) continue;
    copy->SetActive(true);
    if (auto* cell = dynamic_cast<engine::RectTransform*>(copy->transform()))
      cell->SetAnchoredPosition(CellPosition(static_cast<int>(i), *box));
    // Numbers start at 1 and follow the position in m_Lists, not the value of Order.
    item->InitData(m_Lists[i].ID, static_cast<int>(i) + 1, LevelLockType(m_Lists[i].ID));
    item->OnSelectedHanld = [self](StageItem& tapped) {
      if (StageScene* scene = self.Get()) scene->onSelectLevel(tapped);
    };
    m_items.emplace_back(item);
  }
}

void StageScene::onSelectLevel(StageItem& item) {
  if (engine::Time::frameCount() == m_startFrame) return;
  // The item's own state was read when the list was built, so the progress is asked again and both
  // must say the level is playable.
  if (item.LockType() == StageItem::kLocked || LevelLockType(item.LevelID()) == StageItem::kLocked) return;
  if (m_SelectedItem.Get() == &item) {
    m_startFrame = engine::Time::frameCount();
    LevelManager::SP()->CreateLevel(item.LevelID());
    return;
  }
  // The old item is reset before m_SelectedItem moves on, since that Ref is the only record of
  // which item was selected.
  if (StageItem* previous = m_SelectedItem.Get()) previous->SetSelectType(0);
  m_SelectedItem = &item;
  item.SetSelectType(1);
}

void StageScene::onClickHome() {
  if (Tamber::TBDirector* director = Tamber::TBDirector::SP()) director->LoadScene("Welcome");
}

}  // namespace lockwise
