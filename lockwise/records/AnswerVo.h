#pragma once
// One page of a level's step-by-step answer ("Configs/AnswerCfg"), grouped by
// the level's AnswerID; the pages of a level are its group in text order.

#include <string>
#include <string_view>

#include "framework/tables/ITabItem.h"
#include "lockwise/records/LangText.h"

namespace lockwise {

struct AnswerVo : Tamber::ITabItemWith1Key<int> {
  int LevelID = 0;
  std::string TipImg;  // sprite resource path of the page's picture
  LangTexts LangTxt;

  int GetKey1() const override { return LevelID; }
  const std::string& GetLang(std::string_view lang) const { return LangTextFor(LangTxt, lang); }
};

}  // namespace lockwise
