#pragma once
// Checks of the texts players read:
//   languages  a record of UiTextCfg, TipCfg or AnswerCfg without a text in
//              one of the game's languages (error)
//   keys       an LWLangText whose key UiTextCfg lacks (error)
//   layout     every text of every prefab and scene in every language, laid
//              out at each screen of kLintScreens as the game draws it:
//              lines below the text's box or a word wider than it (error);
//              characters the font of the text's language lacks (error).
//              An LWLangText shows its key's texts, the tip and answer boxes
//              of the panels (TableTextBoxes) every tip and answer, other
//              texts their own.

#include <array>
#include <string_view>

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

inline constexpr std::array<std::string_view, 5> kTextLanguages = {"en", "zh-cn", "zh-hk", "jp", "ko"};

struct LintScreen {
  int width, height;  // pixels
};
// The design screen and the smallest supported one.
inline constexpr std::array<LintScreen, 2> kLintScreens = {{{640, 1136}, {480, 800}}};

void CheckTexts(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
