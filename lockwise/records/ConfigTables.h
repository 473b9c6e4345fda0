#pragma once
// The tables the game reads at launch, with their resource paths, in the
// order they are read.

#include <string_view>

#include "lockwise/records/AchievementVoCfgMgr.h"
#include "lockwise/records/AnswerVoCfgMgr.h"
#include "lockwise/records/BagItemCombineVoCfgMgr.h"
#include "lockwise/records/BagItemVoCfgMgr.h"
#include "lockwise/records/LevelVoCfgMgr.h"
#include "lockwise/records/TipVoCfgMgr.h"
#include "lockwise/records/UiTextVoCfgMgr.h"

namespace lockwise {

// Calls fn.template operator()<Table>(path) for each table.
template <class Fn>
void ForEachConfigTable(Fn&& fn) {
  fn.template operator()<AchievementVoCfgMgr>(std::string_view("Configs/AchievementCfg"));
  fn.template operator()<BagItemCombineVoCfgMgr>(std::string_view("Configs/BagItemCombineCfg"));
  fn.template operator()<BagItemVoCfgMgr>(std::string_view("Configs/BagItemCfg"));
  fn.template operator()<LevelVoCfgMgr>(std::string_view("Configs/LevelCfg"));
  fn.template operator()<TipVoCfgMgr>(std::string_view("Configs/TipCfg"));
  fn.template operator()<AnswerVoCfgMgr>(std::string_view("Configs/AnswerCfg"));
  fn.template operator()<UiTextVoCfgMgr>(std::string_view("Configs/UiTextCfg"));
}

}  // namespace lockwise
