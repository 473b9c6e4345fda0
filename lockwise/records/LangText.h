#pragma once
// Per-language texts of tips and answers: language code -> text, "en" the
// fallback for any language without its own entry.

#include <map>
#include <string>
#include <string_view>

namespace lockwise {

using LangTexts = std::map<std::string, std::string>;

// The text for `lang`, else the "en" text, else the empty text.
const std::string& LangTextFor(const LangTexts& texts, std::string_view lang);

}  // namespace lockwise
