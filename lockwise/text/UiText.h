#pragma once
// Texts of the game's screens in the player's language, from the table
// "Configs/UiTextCfg". A key the table lacks yields the key itself, so a
// missing text shows on screen (and lint reports it) instead of a blank.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace lockwise {

// The text under `key` in `lang`, else in "en", else the key.
std::string UiText(std::string_view key, std::string_view lang);
// The text under `key` in the device's language.
std::string UiText(std::string_view key);

// Sets the Text on its object to the screen text `m_Key` in the device's
// language (and draws it in that language's font) when the object wakes.
class LWLangText : public engine::Component {
 public:
  std::string m_Key;

  // Applies the text again, e.g. after the language changed.
  void Refresh();

 protected:
  void Awake() override;
};

void RegisterTextTypes();

}  // namespace lockwise
