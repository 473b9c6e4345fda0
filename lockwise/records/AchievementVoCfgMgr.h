#pragma once
// The achievement table, with the achievements also listed by ascending ID
// and grouped by the level that awards them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/AchievementVo.h"

namespace lockwise {

class AchievementVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<AchievementVoCfgMgr, int, AchievementVo> {
 public:
  using Group = std::vector<const AchievementVo*>;

  AchievementVoCfgMgr() : CCfg1KeyMgrTemplate("AchievementVoCfgMgr") {}

  // On success also builds AchievementVoLists and the groups by level.
  bool Init(std::optional<std::string_view> text) override;

  // The level's achievements by ascending ID; null when it has none.
  const Group* GetGroup(std::string_view levelId) const;

  static int Comparer(const AchievementVo& x, const AchievementVo& y);

  std::vector<const AchievementVo*> AchievementVoLists;

 private:
  std::map<std::string, Group, std::less<>> m_Maps;
};

}  // namespace lockwise
