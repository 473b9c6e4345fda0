#pragma once
// Opening the game's web links (store pages, more games) in the platform's
// browser. Only http and https addresses open; anything else is refused and
// logged as a warning naming `who`.

#include <string_view>

namespace lockwise {

bool OpenGameLink(std::string_view url, std::string_view who);

}  // namespace lockwise
