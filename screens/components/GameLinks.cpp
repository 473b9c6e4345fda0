/*
 * Filters an address before it reaches the platform and reports the outcome as a bool. Both ways
 * of failing log a warning under the caller's name, so callers may ignore the result.
 */
#include "screens/components/GameLinks.h"

#include <string>

#include "engine/core/PrintableText.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace lockwise {

bool OpenGameLink(std::string_view url, std::string_view who) {
  if (!engine::IsOpenableUrl(url)) {
    engine::log::Warn(std::string(who) + ": refused to open \"" + engine::PrintableText(url) +
                      "\": only http and https addresses open");
    return false;
  }
  if (engine::Application::OpenURL(url)) return true;
  engine::log::Warn(std::string(who) + ": the browser did not open " + engine::PrintableText(url));
  return false;
}

}  // namespace lockwise
