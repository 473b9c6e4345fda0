#pragma once
// The level table, with the levels also listed by ascending Order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/LevelVo.h"

namespace lockwise {

class LevelVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<LevelVoCfgMgr, std::string, LevelVo> {
 public:
  LevelVoCfgMgr() : CCfg1KeyMgrTemplate("LevelVoCfgMgr") {}

  // On success also builds LevelVoLists.
  bool Init(std::optional<std::string_view> text) override;

  // -1, 0 or 1 as x.Order is below, equal to or above y.Order.
  static int Comparer(const LevelVo& x, const LevelVo& y);

  // Every level by ascending Order (records owned by the table).
  std::vector<const LevelVo*> LevelVoLists;
};

}  // namespace lockwise
