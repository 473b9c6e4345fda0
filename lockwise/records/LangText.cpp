/*
 * Picks a text by language; the static empty string keeps the returned reference valid when
 * neither entry exists.
 */
#include "lockwise/records/LangText.h"

namespace lockwise {

const std::string& LangTextFor(const LangTexts& texts, std::string_view lang) {
  static const std::string kNone;
  if (auto it = texts.find(std::string(lang)); it != texts.end()) return it->second;
  if (auto it = texts.find("en"); it != texts.end()) return it->second;
  return kNone;
}

}  // namespace lockwise
