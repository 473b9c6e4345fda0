/*
 * Turns a text key into the player's wording and puts it on the Text beside the component. The
 * component reads the device language once per refresh, so the font and the words it sets agree.
 */
#include "lockwise/text/UiText.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "framework/utils/LanguageCode.h"
#include "lockwise/records/UiTextVoCfgMgr.h"

namespace lockwise {

std::string UiText(std::string_view key, std::string_view lang) {
  const UiTextVo* vo = UiTextVoCfgMgr::SP()->GetConfig(std::string(key));
  if (!vo) return std::string(key);
  for (std::string_view code : {lang, std::string_view("en")}) {
    // An empty entry counts as missing: with lang "fr" and nothing in it, "en" is tried next, and
    // the key comes back after that.
    const std::string& text = vo->GetLang(code);
    if (!text.empty()) return text;
  }
  return std::string(key);
}

std::string UiText(std::string_view key) { return UiText(key, Tamber::SystemLanguageCode()); }

void LWLangText::Awake() { Refresh(); }

void LWLangText::Refresh() {
  engine::Text* text = gameObject()->GetComponent<engine::Text>();
  if (!text || m_Key.empty()) return;
  const std::string lang = Tamber::SystemLanguageCode();
  text->SetLanguage(lang);
  text->SetText(UiText(m_Key, lang));
}

void RegisterTextTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterComponent<LWLangText>("LWLangText").Field("m_Key", &LWLangText::m_Key);
}

}  // namespace lockwise
