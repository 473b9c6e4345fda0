#pragma once
// Level ids are one letter followed by the level number ("s12").

#include <optional>
#include <string_view>

namespace lockwise {

struct LevelToInt {
  // The number after the first character; none for an id that is not one
  // character followed by decimal digits.
  static std::optional<int> onLevelToInt(std::string_view levelID);
};

}  // namespace lockwise
