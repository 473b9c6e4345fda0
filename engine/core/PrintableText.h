#pragma once
// Outside text (names, paths) made safe to quote in one log line: control
// characters (NUL included) shown as \xNN, and anything past `maxBytes` cut
// off with a note of the full length.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kPrintableTextMax = 200;

std::string PrintableText(std::string_view text, size_t maxBytes = kPrintableTextMax);

// True when the text holds a control character (NUL included).
bool HasControlCharacter(std::string_view text);

}  // namespace engine
