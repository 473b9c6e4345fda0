/*
 * Shows a level's achievements in the slots of one row and handles the star on the first slot.
 * Slots and achievements are matched by index, so the order of m_AchievementItems decides which
 * picture goes where.
 */
#include "screens/album/LevelInfoBox.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/records/AchievementVoCfgMgr.h"
#include "screens/album/AchievementItem.h"

namespace lockwise {

void LevelInfoBox::UpdateAchievement(const std::string& levelID) {
  const AchievementVoCfgMgr::Group* group = AchievementVoCfgMgr::SP()->GetGroup(levelID);
  const LWUserDataManager* progress = LWUserDataManager::SP();
  for (size_t k = 0; k < m_AchievementItems.size(); ++k) {
    AchievementItem* item = m_AchievementItems[k].Get();
    if (!item) continue;
    // Slots beyond the group, or all of them when the level has no group, get an empty path and
    // show as not earned.
    const AchievementVo* vo = group && k < group->size() ? (*group)[k] : nullptr;
    item->SetAchievementImage(vo && progress->IsAchievement(vo->ID) ? vo->Path : std::string());
  }
}

void LevelInfoBox::InitAchievementItemStars() {
  for (const engine::Ref<AchievementItem>& item : m_AchievementItems)
    if (AchievementItem* i = item.Get()) i->InitStars();
}

void LevelInfoBox::achSceneDisplayStars1() {
  AchievementItem* first = m_AchievementItems.empty() ? nullptr : m_AchievementItems.front().Get();
  if (!first) return;
  if (engine::Image* star = first->xxn_Img.Get()) star->gameObject()->SetActive(true);
  if (engine::GameObject* deco = first->m_xxImg.Get()) deco->SetActive(true);
}

void LevelInfoBox::achSceneDisplayStars2() {
  AchievementItem* first = m_AchievementItems.empty() ? nullptr : m_AchievementItems.front().Get();
  if (!first) return;
  // Changes the picture only; the star is visible if achSceneDisplayStars1 has turned it on.
  if (engine::Image* star = first->xxn_Img.Get()) star->SetSprite(first->xxl_Img);
}

}  // namespace lockwise
