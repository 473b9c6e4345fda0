#pragma once
// The codes texts and tables are keyed by ("en", "zh-cn", "zh-hk", "jp",
// "ko") for the device language; every other language is "en".

#include <string>
#include <string_view>

namespace Tamber {

// The code for a device language tag as the platform reports it ("zh-cn",
// "zh-tw", "ja", "de", ...).
std::string_view LanguageCode(std::string_view deviceLanguage);
// The code for the device's language.
std::string SystemLanguageCode();

}  // namespace Tamber
