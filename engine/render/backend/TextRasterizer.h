#pragma once
// Lays out and rasterises UI text: breaks lines (at spaces, between Chinese
// and Japanese characters, Korean at spaces only, never before closing
// punctuation, mid-word only when a word does not fit), and draws the lines
// white on transparent into one texture (the graphic's colour tints it).
// Results are cached by content and settings, so identical labels share one
// texture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace engine {

class Texture;

struct TextRequest {
  std::string_view text;
  std::string language;  // resolved game language
  std::string family;    // fontconfig family; empty: sans-serif
  int pixelSize = 14;
  bool bold = false;
  bool italic = false;
  float lineSpacing = 1;
  int hAlign = 0;     // lines inside the block: 0 left, 1 centre, 2 right
  int maxWidth = 0;   // wrap width in pixels; <= 0 no wrapping
  int maxHeight = 0;  // drop lines that do not fit entirely; <= 0 keep all
};

struct TextImage {
  std::shared_ptr<Texture> texture;  // null when nothing shows
  int width = 0, height = 0;         // pixels
  int lines = 0;                     // lines drawn
};

class TextRasterizer {
 public:
  static TextImage Render(const TextRequest& request);
  // Size in pixels of all lines (maxHeight ignored), their number, and
  // whether a word wider than maxWidth had to be broken inside.
  static Vec2 Measure(const TextRequest& request, int* lines = nullptr, bool* splitWord = nullptr);
  // The characters of the text the request's font has no glyph for.
  static std::u32string MissingGlyphs(const TextRequest& request);
  // The language whose font suits the characters of `text`: "ko" for
  // Hangul, "ja" for kana, Chinese (appLanguage if it is a Chinese
  // variant, else "zh-cn"; "ja" for a Japanese app) for other Han
  // characters, else "en".
  static std::string DetectLanguage(std::string_view text, std::string_view appLanguage);
  static bool HasCjk(std::string_view text);
  static void ClearCache();
};

}  // namespace engine
