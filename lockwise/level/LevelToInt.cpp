/*
 * Parses the number out of a level id without checking which character comes first.
 */
#include "lockwise/level/LevelToInt.h"

#include <charconv>

namespace lockwise {

std::optional<int> LevelToInt::onLevelToInt(std::string_view levelID) {
  if (levelID.size() < 2) return std::nullopt;
  const std::string_view digits = levelID.substr(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // "s12" gives 12; "s1a" stops early and a number too large for int sets ec, so both give none.
  // from_chars would accept "-3", hence the test for the sign.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.front() == '-') return std::nullopt;
  return value;
}

}  // namespace lockwise
