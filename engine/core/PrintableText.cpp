/*
 * Escapes and shortens text in one pass over its bytes, so bytes of 0x80 and above, such as UTF-8,
 * are copied unchanged.
 */
#include "engine/core/PrintableText.h"

#include <cstdio>

namespace engine {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

}  // namespace

bool HasControlCharacter(std::string_view text) {
  for (unsigned char c : text)
    if (IsControl(c)) return true;
  return false;
}

std::string PrintableText(std::string_view text, size_t maxBytes) {
  std::string shown;
  // The limit counts input bytes; escapes can make the result longer.
  const std::string_view kept = text.substr(0, maxBytes);
  shown.reserve(kept.size());
  for (char c : kept) {
    if (IsControl(static_cast<unsigned char>(c))) {
      // Room for four characters and the NUL, as in \x0a.
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
      shown += buf;
    } else {
      shown += c;
    }
  }
  if (kept.size() < text.size()) shown += "... (" + std::to_string(text.size()) + " bytes)";
  return shown;
}

}  // namespace engine
