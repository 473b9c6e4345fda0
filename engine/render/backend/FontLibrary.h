#pragma once
// Fonts for UI text: fontconfig chooses a face for a language (and optional
// family and weight); SDL2_ttf opens it at a pixel size. Open fonts are kept
// for reuse (a bounded number).

#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  // The fontconfig language tag for a game language ("jp" -> "ja", ...).
  static std::string FontconfigLanguage(std::string_view language);
  // Path and face index fontconfig picks; false when it finds nothing.
  static bool Locate(std::string_view language, std::string_view family, bool bold, std::string& path,
                     int& faceIndex);
  // The font at `pixelSize`, owned by the library; null when none opens.
  static _TTF_Font* Get(std::string_view language, std::string_view family, bool bold, bool italic,
                        int pixelSize);
  // Whether the language's font has a glyph for every character of `utf8`
  // (spaces and control characters aside).
  static bool Covers(std::string_view language, std::string_view family, std::string_view utf8);
  // The characters of `utf8` (each once, in order) that the font fontconfig
  // picks for the language, family and weight has no glyph for; every one
  // when no font opens.
  static std::u32string Missing(std::string_view language, std::string_view family, bool bold,
                                std::string_view utf8);
};

}  // namespace engine
