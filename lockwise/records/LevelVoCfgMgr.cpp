/*
 * Loads the level table and lists its records by Order, which can differ from the order of the
 * string IDs.
 */
#include "lockwise/records/LevelVoCfgMgr.h"

#include <algorithm>

namespace lockwise {

int LevelVoCfgMgr::Comparer(const LevelVo& x, const LevelVo& y) {
  return x.Order < y.Order ? -1 : (x.Order > y.Order ? 1 : 0);
}

bool LevelVoCfgMgr::Init(std::optional<std::string_view> text) {
  if (!CCfg1KeyMgrTemplate::Init(text)) return false;
  LevelVoLists.clear();
  LevelVoLists.reserve(m_ItemTable.size());
  // The list points at the table's own records, so it has to be refilled after each load.
  for (const auto& [id, level] : m_ItemTable) LevelVoLists.push_back(&level);
  std::sort(LevelVoLists.begin(), LevelVoLists.end(),
            [](const LevelVo* x, const LevelVo* y) { return Comparer(*x, *y) < 0; });
  return true;
}

}  // namespace lockwise
