#include "framework/utils/LanguageCode.h"

#include "engine/platform/Application.h"

namespace Tamber {

std::string_view LanguageCode(std::string_view lang) {
  // The platform keeps the region of Chinese tags and drops it for the rest.
  if (lang == "zh" || lang == "zh-cn" || lang == "zh-sg" || lang == "zh-hans") return "zh-cn";
  if (lang == "zh-tw" || lang == "zh-hk" || lang == "zh-mo" || lang == "zh-hant") return "zh-hk";
  if (lang.starts_with("zh-")) return "zh-cn";
  if (lang == "ja") return "jp";
  if (lang == "ko") return "ko";
  return "en";
}

std::string SystemLanguageCode() { return std::string(LanguageCode(engine::Application::SystemLanguage())); }

}  // namespace Tamber
