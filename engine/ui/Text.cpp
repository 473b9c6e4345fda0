/*
 * Draws a label as one textured quad: the whole text is rasterised into an image at screen
 * resolution and placed in the rectangle by its alignment. PrepareDraw compares the current
 * settings, box and scale with those of the last image and renders again only when they differ;
 * OnPopulateMesh then sizes the quad from that image, so PrepareDraw has to run first. Drawing and
 * Fit share DrawRequest, which also picks the best-fit size, so both work from the same font size.
 * The preferred sizes are measured apart from this, at one pixel per canvas unit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/platform/Application.h"
#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/TextRasterizer.h"
#include "engine/render/backend/Texture.h"

namespace engine {

// What the current texture was made from, and the texture.
struct Text::Rendered {
  std::string text, language, font;
  int fontSize = 0;
  FontStyle style = FontStyle::Normal;
  float lineSpacing = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical = VerticalWrapMode::Truncate;
  bool bestFit = false;
  int minSize = 0, maxSize = 0;
  float boxWidth = -1, boxHeight = -1;
  float pixelsPerUnit = 0;
  TextImage image;
  // False until the first PrepareDraw, so the initial values above are never taken for a match.
  bool valid = false;
};

namespace {

// The anchors are numbered row by row, three to a row: value 5 gives column 5 % 3 = 2 (right) and
// row 5 / 3 = 1 (middle). Reordering TextAnchor would break both functions.
int HAlign(TextAnchor a) { return static_cast<int>(a) % 3; }
int VAlign(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower

bool Bold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldItalic; }
bool Italic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldItalic; }

// The tolerance is relative above 1 and absolute below: 0.02 for a value of 200, 0.0001 for 0.5.
// It keeps float noise in the layout from causing a new image.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a)); }

// A box side of `units` canvas units in whole pixels, at least one.
int BoxPixels(float units, float ppu) {
  // Rounds to the nearest pixel: 10.4 units at 1.5 pixels per unit are 15.6, hence 16.
  return std::max(1, static_cast<int>(std::floor(units * ppu + 0.5f)));
}

// Whether a measured block fits a box of w x h pixels (one pixel of slack, as
// the rasteriser keeps).
bool FitsBox(Vec2 px, bool split, bool wrap, int w, int h) {
  // Wrapped text is not tested for width, since its lines are already broken to the box; a word
  // that had to be split counts as not fitting instead.
  return !split && px.y <= static_cast<float>(h + 1) && (wrap || px.x <= static_cast<float>(w + 1));
}

}  // namespace

Text::Text() : m_rendered(std::make_unique<Rendered>()) {}
// Defined here because destroying the unique_ptr needs the complete Rendered type, which the
// header does not have.
Text::~Text() = default;

// The setters only store the value and mark the mesh dirty; the new image comes from PrepareDraw,
// which notices the changed field by comparison.
void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  SetVerticesDirty();
}
void Text::SetLanguage(std::string language) {
  m_language = std::move(language);
  SetVerticesDirty();
}
void Text::SetFontSize(int size) {
  m_fontSize = size;
  SetVerticesDirty();
}
void Text::SetFontStyle(FontStyle style) {
  m_fontStyle = style;
  SetVerticesDirty();
}
void Text::SetLineSpacing(float spacing) {
  m_lineSpacing = spacing;
  SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor a) {
  m_alignment = a;
  SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  m_horizontalOverflow = m;
  SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  m_verticalOverflow = m;
  SetVerticesDirty();
}
void Text::SetBestFit(bool on, int minSize, int maxSize) {
  m_resizeTextForBestFit = on;
  m_resizeTextMinSize = minSize;
  m_resizeTextMaxSize = maxSize;
  SetVerticesDirty();
}

std::string Text::resolvedLanguage() const {
  const std::string lang = FontLibrary::FontconfigLanguage(m_language);
  // rfind with position 0 is a prefix test, so regional tags such as "zh-cn" and "zh-tw" count as
  // well.
  const bool cjkLanguage = lang == "ja" || lang == "ko" || lang.rfind("zh", 0) == 0;
  // A Latin-language label that holds CJK characters still needs a CJK face.
  if (lang.empty() || (!cjkLanguage && TextRasterizer::HasCjk(m_text)))
    return TextRasterizer::DetectLanguage(m_text, Application::SystemLanguage());
  return lang;
}

TextRequest Text::MakeRequest(int pixelSize) const {
  TextRequest r;
  r.text = m_text;
  r.language = resolvedLanguage();
  r.family = m_font;
  // Keeps the size at one pixel or more when a small scale rounds it down to 0.
  r.pixelSize = std::max(1, pixelSize);
  r.bold = Bold(m_fontStyle);
  r.italic = Italic(m_fontStyle);
  r.lineSpacing = m_lineSpacing;
  return r;
}

TextRequest Text::DrawRequest(Vec2 box, float ppu, int* size) const {
  const int boxWidth = BoxPixels(box.x, ppu), boxHeight = BoxPixels(box.y, ppu);
  const bool wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
  auto request = [&](int canvasSize) {
    // Font sizes are in canvas units and scaled here: size 20 at 1.5 pixels per unit is rasterised
    // at 30 pixels.
    TextRequest r = MakeRequest(static_cast<int>(std::lround(canvasSize * ppu)));
    r.hAlign = HAlign(m_alignment);
    if (wrap) r.maxWidth = boxWidth;
    if (m_verticalOverflow == VerticalWrapMode::Truncate) r.maxHeight = boxHeight;
    return r;
  };
  int chosen = m_fontSize;
  if (m_resizeTextForBestFit) {
    // The largest size that fits; sizes that fit form a prefix of the range.
    int lo = std::max(1, std::min(m_resizeTextMinSize, m_resizeTextMaxSize));
    // The range is never empty: limits given the wrong way round, such as 40 and 10, shrink to the
    // smaller one, 10.
    int hi = std::max(lo, m_resizeTextMaxSize);
    // Stays the result when not even the smallest size fits.
    chosen = lo;
    // Binary search: for 10 to 40 with 28 the largest that fits, it tries 25 (fits), 33 and 29
    // (too big), then 27 and 28 (both fit), and ends with 28.
    while (lo <= hi) {
      const int mid = lo + (hi - lo) / 2;
      bool split = false;
      const Vec2 px = TextRasterizer::Measure(request(mid), nullptr, &split);
      if (FitsBox(px, split, wrap, boxWidth, boxHeight)) {
        chosen = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  if (size) *size = chosen;
  return request(chosen);
}

// Measures at m_fontSize even when best fit is on, and without a width limit.
float Text::preferredWidth() const { return TextRasterizer::Measure(MakeRequest(m_fontSize)).x; }

float Text::preferredHeight() const {
  TextRequest r = MakeRequest(m_fontSize);
  // The height of wrapped text depends on the current width of the rectangle, so the width has to
  // be laid out before this is asked.
  if (m_horizontalOverflow == HorizontalWrapMode::Wrap)
    if (const RectTransform* rt = rectTransform())
      r.maxWidth = static_cast<int>(std::floor(rt->rect().width));
  return TextRasterizer::Measure(r).y;
}

TextFit Text::Fit(Vec2 box, float ppu) const {
  TextFit fit;
  // Without a positive scale there is nothing to measure and the divisions below would fail, so
  // the default result is returned.
  if (ppu <= 0) return fit;
  TextRequest r = DrawRequest(box, ppu, &fit.fontSize);
  r.maxHeight = 0;  // every line, to tell how many do not fit
  const bool wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
  bool split = false;
  const Vec2 px = TextRasterizer::Measure(r, &fit.lines, &split);
  fit.needed = {px.x / ppu, px.y / ppu};
  fit.splitWord = wrap && split;
  // Passes false for the split, which is reported on its own in splitWord, so overflows speaks of
  // size alone.
  fit.overflows = !FitsBox(px, false, wrap, BoxPixels(box.x, ppu), BoxPixels(box.y, ppu));
  fit.missing = TextRasterizer::MissingGlyphs(r);
  return fit;
}

// Null until an image has been rendered.
const Texture* Text::mainTexture() const { return m_rendered->image.texture.get(); }

void Text::PrepareDraw(float ppu, const Rect& rect) {
  Rendered& d = *m_rendered;
  const bool same = d.valid && d.text == m_text && d.language == m_language && d.font == m_font &&
                    d.fontSize == m_fontSize && d.style == m_fontStyle && d.lineSpacing == m_lineSpacing &&
                    d.alignment == m_alignment && d.horizontal == m_horizontalOverflow &&
                    d.vertical == m_verticalOverflow && d.bestFit == m_resizeTextForBestFit &&
                    d.minSize == m_resizeTextMinSize && d.maxSize == m_resizeTextMaxSize &&
                    Near(d.boxWidth, rect.width) && Near(d.boxHeight, rect.height) &&
                    Near(d.pixelsPerUnit, ppu);
  // The colour is not compared, because it goes into the vertices and needs no new image.
  if (same) return;
  d.text = m_text;
  d.language = m_language;
  d.font = m_font;
  d.fontSize = m_fontSize;
  d.style = m_fontStyle;
  d.lineSpacing = m_lineSpacing;
  d.alignment = m_alignment;
  d.horizontal = m_horizontalOverflow;
  d.vertical = m_verticalOverflow;
  d.bestFit = m_resizeTextForBestFit;
  d.minSize = m_resizeTextMinSize;
  d.maxSize = m_resizeTextMaxSize;
  d.boxWidth = rect.width;
  d.boxHeight = rect.height;
  d.pixelsPerUnit = ppu;
  d.valid = true;

  // Rasterise at screen resolution: one texel per screen pixel.
  d.image = TextRasterizer::Render(DrawRequest({rect.width, rect.height}, ppu, nullptr));
  m_lineCount = d.image.lines;
  // The quad takes its size from the image, so a new image makes the old mesh stale.
  SetVerticesDirty();
}

void Text::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) {
  const Rendered& d = *m_rendered;
  if (!d.image.texture || d.pixelsPerUnit <= 0) return;
  // Back from pixels to canvas units, using the scale the image was made with: 300 pixels at 1.5
  // are 200 units.
  const float w = static_cast<float>(d.image.width) / d.pixelsPerUnit;
  const float h = static_cast<float>(d.image.height) / d.pixelsPerUnit;
  // Starts at the upper left, with y pointing up; the switches change it for the other anchors.
  // The quad keeps the image's size, so it may reach past the rectangle when the text overflows.
  float x = rect.x, y = rect.yMax() - h;
  switch (HAlign(m_alignment)) {
    case 1:
      x = rect.center().x - w / 2;
      break;
    case 2:
      x = rect.xMax() - w;
      break;
    default:
      break;
  }
  switch (VAlign(m_alignment)) {
    case 1:
      y = rect.center().y - h / 2;
      break;
    case 2:
      y = rect.y;
      break;
    default:
      break;
  }
  mesh.AddQuad({x, y, w, h}, {0, 0, 1, 1}, m_color);
}

}  // namespace engine
