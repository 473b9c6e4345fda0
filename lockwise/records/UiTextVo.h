#pragma once
// A text of the game's own screens ("Configs/UiTextCfg"): a caption, a button
// label or a message, keyed by a name, with its text per language.

#include <string>
#include <string_view>

#include "framework/tables/ITabItem.h"
#include "lockwise/records/LangText.h"

namespace lockwise {

struct UiTextVo : Tamber::ITabItemWith1Key<std::string> {
  std::string Key;
  LangTexts LangTxt;

  std::string GetKey1() const override { return Key; }
  const std::string& GetLang(std::string_view lang) const { return LangTextFor(LangTxt, lang); }
};

}  // namespace lockwise
