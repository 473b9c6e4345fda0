#pragma once
// The text tip of a level ("Configs/TipCfg"), keyed by the level's AnswerID.

#include <string>
#include <string_view>

#include "framework/tables/ITabItem.h"
#include "lockwise/records/LangText.h"

namespace lockwise {

struct TipVo : Tamber::ITabItemWith1Key<int> {
  int LevelID = 0;
  LangTexts LangTxt;

  int GetKey1() const override { return LevelID; }
  const std::string& GetLang(std::string_view lang) const { return LangTextFor(LangTxt, lang); }
};

}  // namespace lockwise
