/*
 * Loads the achievement table, then builds two views of it, a sorted list and groups by level.
 * Both hold pointers into m_ItemTable, so they are rebuilt after each successful load.
 */
#include "lockwise/records/AchievementVoCfgMgr.h"

#include <algorithm>

namespace lockwise {

int AchievementVoCfgMgr::Comparer(const AchievementVo& x, const AchievementVo& y) {
  return x.ID < y.ID ? -1 : (x.ID > y.ID ? 1 : 0);
}

bool AchievementVoCfgMgr::Init(std::optional<std::string_view> text) {
  if (!CCfg1KeyMgrTemplate::Init(text)) return false;
  AchievementVoLists.clear();
  AchievementVoLists.reserve(m_ItemTable.size());
  for (const auto& [id, ach] : m_ItemTable) AchievementVoLists.push_back(&ach);
  std::sort(AchievementVoLists.begin(), AchievementVoLists.end(),
            [](const AchievementVo* x, const AchievementVo* y) { return Comparer(*x, *y) < 0; });
  m_Maps.clear();
  // Filling from the sorted list leaves every group in ascending ID order without sorting it
  // again.
  for (const AchievementVo* ach : AchievementVoLists) m_Maps[ach->Level].push_back(ach);
  return true;
}

const AchievementVoCfgMgr::Group* AchievementVoCfgMgr::GetGroup(std::string_view levelId) const {
  auto it = m_Maps.find(levelId);
  return it == m_Maps.end() ? nullptr : &it->second;
}

}  // namespace lockwise
