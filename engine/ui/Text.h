#pragma once
// Draws UTF-8 text with SDL2_ttf in a font that fontconfig picks for the
// text's language, so English, simplified and traditional Chinese, Japanese
// and Korean all render. The text is rasterised at the screen's resolution
// (so it stays sharp under canvas scaling) into a texture that is cached and
// only redrawn when the text, its settings or the scale change.
//
// m_language: "en", "zh-cn", "zh-hk" (or "zh-tw"), "ja" (or "jp"), "ko";
// empty picks by the characters of the text (Hangul: Korean, kana:
// Japanese, other Han: the application's Chinese variant or simplified).
// m_font: a fontconfig family name; empty means the default sans-serif.
// Best fit: the text is drawn at the largest size from m_resizeTextMinSize
// to m_resizeTextMaxSize (canvas units) at which it fits its box; at the
// smallest when none does. m_fontSize is then unused.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextRequest;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// How a text lays out in a box, as drawing lays it out.
struct TextFit {
  Vec2 needed;             // canvas units: the widest line, the height of all lines
  int lines = 0;           //
  bool splitWord = false;  // a word wider than the box had to be broken inside
  bool overflows = false;  // lines below the box, or (unwrapped) wider than it
  int fontSize = 0;        // canvas units: the one drawn (best fit: the one chosen)
  std::u32string missing;  // characters the font has no glyph for
};

class Text : public Graphic {
 public:
  std::string m_text;
  std::string m_language;
  std::string m_font;
  int m_fontSize = 14;  // canvas units
  FontStyle m_fontStyle = FontStyle::Normal;
  float m_lineSpacing = 1;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
  bool m_resizeTextForBestFit = false;
  int m_resizeTextMinSize = 10;
  int m_resizeTextMaxSize = 40;

  Text();
  ~Text() override;

  const std::string& text() const { return m_text; }
  void SetText(std::string text);
  const std::string& language() const { return m_language; }
  void SetLanguage(std::string language);
  int fontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return m_fontStyle; }
  void SetFontStyle(FontStyle style);
  float lineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float spacing);
  TextAnchor alignment() const { return m_alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m);
  void SetBestFit(bool on, int minSize, int maxSize);

  // The language whose font draws the text.
  std::string resolvedLanguage() const;

  // Width of the text on one line, in canvas units.
  float preferredWidth() const override;
  // Height of the text wrapped to the current width (unwrapped with
  // Overflow), in canvas units.
  float preferredHeight() const override;
  // The text laid out in a box of `box` canvas units on a screen of
  // `pixelsPerUnit` pixels per canvas unit, with this text's settings.
  TextFit Fit(Vec2 box, float pixelsPerUnit) const;
  // Number of lines drawn in the last frame.
  int lineCount() const { return m_lineCount; }

  const Texture* mainTexture() const override;

 protected:
  void OnPopulateMesh(VertexHelper& mesh, const Rect& rect) override;
  void PrepareDraw(float pixelsPerUnit, const Rect& rect) override;
  bool pixelSnap() const override { return true; }

 private:
  struct Rendered;
  // The request for this text's string, font and style at a pixel size.
  TextRequest MakeRequest(int pixelSize) const;
  // The request as drawn in a box of `box` pixels at `ppu`, with the font
  // size of the text (best fit: the one chosen, in canvas units, in *size).
  TextRequest DrawRequest(Vec2 box, float ppu, int* size) const;

  std::unique_ptr<Rendered> m_rendered;
  int m_lineCount = 0;
};

}  // namespace engine
