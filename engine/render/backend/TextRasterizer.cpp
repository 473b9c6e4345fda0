/*
 * Turns a text request into line ranges and then into pixels, or into just their size. Render
 * looks in a least-recently-used cache first; on a miss RenderUncached fetches a font, has
 * BreakLines cut the text into byte ranges, and merges each line's alpha into one buffer that
 * becomes the texture. Measure runs the same line breaking but neither reads nor fills the cache.
 * The character tests at the top steer both the breaking and DetectLanguage, and all of them work
 * on code points from Next. The cache is one static object shared by all callers.
 */
#include "engine/render/backend/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// ---- UTF-8 ---------------------------------------------------------------

// Decodes the code point at s[i] and advances i (invalid bytes read as one).
char32_t Next(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte alone gives the length. For E3 81 82, 0xE3 >> 4 is 14, so three bytes are read:
  // 3, then 3 << 6 | 1 = 193, then 193 << 6 | 2 = 0x3042.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // A sequence cut off by the end of the text counts as a single byte, which keeps the loop below
  // inside the view. The index still moves by at least one, so loops over Next end; callers must
  // pass i < s.size().
  if (i + static_cast<size_t>(len) > s.size()) len = 1;
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += static_cast<size_t>(len);
  return cp;
}

bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF); }
bool IsHan(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}
bool IsCjk(char32_t c) {
  return IsHan(c) || IsKana(c) || IsHangul(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
// Chinese and Japanese lines may break between any two characters; Korean,
// like Latin, breaks at spaces between words.
bool BreaksBetween(char32_t c) { return IsCjk(c) && !IsHangul(c); }

// Characters that must not begin a line, and ones that must not end it.
bool NoLineStart(char32_t c) {
  static constexpr char32_t k[] = {U'。', U'、', U'，', U'．', U'！', U'？', U'）', U'」', U'』', U'】',
                                   U'〉', U'》', U'：', U'；', U'ー', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ',
                                   U'っ', U'ゃ', U'ゅ', U'ょ', U'ッ', U'ャ', U'ュ', U'ョ', U'…',  U',',
                                   U'.',  U'!',  U'?',  U')',  U']',  U'}',  U':',  U';'};
  return std::find(std::begin(k), std::end(k), c) != std::end(k);
}
bool NoLineEnd(char32_t c) {
  static constexpr char32_t k[] = {U'（', U'「', U'『', U'【', U'〈', U'《', U'(', U'[', U'{'};
  return std::find(std::begin(k), std::end(k), c) != std::end(k);
}

// ---- line breaking -------------------------------------------------------

struct Line {
  // A half-open range, so begin == end is a blank line. The line break itself and trimmed blanks
  // lie outside it.
  size_t begin, end;  // bytes of the text
  int width;
};

// SDL_ttf wants a terminated string and a view has no terminator, hence the copy. The caller's
// scratch is reused to save allocations, and its previous content is lost.
int TextWidth(TTF_Font* font, std::string_view s, std::string& scratch) {
  if (s.empty()) return 0;
  scratch.assign(s);
  int w = 0, h = 0;
  TTF_SizeUTF8(font, scratch.c_str(), &w, &h);
  return w;
}

// Comparing bytes is enough, since in UTF-8 a space or tab byte never occurs inside a longer
// sequence.
size_t TrimEnd(std::string_view t, size_t begin, size_t end) {
  while (end > begin && (t[end - 1] == ' ' || t[end - 1] == '\t')) --end;
  return end;
}

// `split` is set when a word longer than the line had to be broken.
void BreakParagraph(TTF_Font* font, std::string_view t, size_t begin, size_t end, int maxWidth,
                    std::vector<Line>& out, std::string& scratch, bool& split) {
  // An empty paragraph still adds a line of width 0, so blank lines keep their height in the
  // block.
  if (maxWidth <= 0 || begin == end) {
    out.push_back({begin, end, TextWidth(font, t.substr(begin, end - begin), scratch)});
    return;
  }
  size_t pos = begin;
  while (pos < end) {
    scratch.assign(t.substr(pos, end - pos));
    int extent = 0, count = 0;
    TTF_MeasureUTF8(font, scratch.c_str(), maxWidth, &extent, &count);
    // Bytes of the code points that fit.
    size_t fit = pos;
    for (int k = 0; k < count && fit < end; ++k) Next(t, fit);
    // The whole rest fits, so the extent just measured is already its width.
    if (fit >= end) {
      out.push_back({pos, end, extent});
      return;
    }
    if (fit == pos) Next(t, fit);  // always make progress
    // Last break opportunity at or before `fit`.
    size_t brk = 0;
    size_t i = pos;
    char32_t prev = Next(t, i);
    while (i <= fit && i < end) {
      size_t j = i;
      const char32_t cur = Next(t, j);
      // A space on either side allows a break regardless of the punctuation lists, which matter
      // just beside Chinese or Japanese characters: "好a" may break in the middle, "好。" may not.
      const bool opportunity =
          IsSpace(prev) || IsSpace(cur) ||
          ((BreaksBetween(prev) || BreaksBetween(cur)) && !NoLineStart(cur) && !NoLineEnd(prev));
      if (opportunity) brk = i;
      prev = cur;
      i = j;
    }
    // Any break found lies after pos, so brk still being 0 means there was none.
    if (brk <= pos) {  // a word longer than the line breaks where it must
      brk = fit;
      split = true;
    }
    const size_t lineEnd = TrimEnd(t, pos, brk);
    out.push_back({pos, lineEnd, TextWidth(font, t.substr(pos, lineEnd - pos), scratch)});
    pos = brk;
    // Blanks at the break belong to neither line. With "ab cd" and room for two characters, brk is
    // 2 and the next line starts at 3.
    while (pos < end) {
      size_t j = pos;
      if (!IsSpace(Next(t, j))) break;
      pos = j;
    }
  }
}

void BreakLines(TTF_Font* font, std::string_view t, int maxWidth, std::vector<Line>& out,
                bool* splitWord = nullptr) {
  out.clear();
  std::string scratch;
  bool split = false;
  size_t begin = 0;
  // Running to t.size() inclusive flushes the last paragraph, so there is at least one line, and
  // "a\n" gives two.
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i == t.size() || t[i] == '\n') {
      size_t end = i;
      if (end > begin && t[end - 1] == '\r') --end;
      BreakParagraph(font, t, begin, end, maxWidth, out, scratch, split);
      begin = i + 1;
    }
  }
  if (splitWord) *splitWord = split;
}

int LineStep(TTF_Font* font, float spacing) {
  // At least one pixel, so lines move down even with zero or negative spacing. A skip of 17 at
  // spacing 1.5 is 25.5 and rounds to 26.
  return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * spacing)));
}

// ---- cache ---------------------------------------------------------------

constexpr size_t kMaxCached = 256;

struct Cache {
  std::list<std::string> order;  // most recent first
  // Each entry holds the position of its key in the list. The two containers must change together,
  // or an iterator is left dangling.
  std::unordered_map<std::string, std::pair<TextImage, std::list<std::string>::iterator>> map;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

// Every field of TextRequest goes in. A new field that affects the picture must be added too, or
// different requests would share one image.
std::string KeyOf(const TextRequest& r) {
  std::string k = r.language + '\x1f' + r.family + '\x1f' + std::to_string(r.pixelSize) + '\x1f' +
                  (r.bold ? 'b' : '-') + (r.italic ? 'i' : '-') + std::to_string(r.lineSpacing) + '\x1f' +
                  std::to_string(r.hAlign) + '\x1f' + std::to_string(r.maxWidth) + '\x1f' +
                  std::to_string(r.maxHeight) + '\x1f';
  k.append(r.text);
  return k;
}

TextImage RenderUncached(const TextRequest& r) {
  TextImage img;
  TTF_Font* font = FontLibrary::Get(r.language, r.family, r.bold, r.italic, r.pixelSize);
  if (!font || r.text.empty()) return img;
  std::vector<Line> lines;
  BreakLines(font, r.text, r.maxWidth, lines);
  const int fontHeight = TTF_FontHeight(font);
  const int step = LineStep(font, r.lineSpacing);
  size_t shown = lines.size();
  if (r.maxHeight > 0) {
    // With step 20, font height 18 and maxHeight 57, the third line ends at 2 * 20 + 18 = 58,
    // within the slack, and the fourth at 78 is dropped.
    shown = 0;
    // One pixel of slack for rounding between layout and rasterising.
    while (shown < lines.size() && static_cast<int>(shown) * step + fontHeight <= r.maxHeight + 1) ++shown;
  }
  if (shown == 0) return img;
  int width = 0;
  for (size_t i = 0; i < shown; ++i) width = std::max(width, lines[i].width);
  const int height = fontHeight + static_cast<int>(shown - 1) * step;
  if (width <= 0 || height <= 0) return img;

  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Colour is white even where alpha is 0, so linear sampling at glyph edges does not blend in
  // black.
  for (size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = 255;
  std::string s;
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < shown; ++i) {
    const Line& line = lines[i];
    // Skipping a blank line leaves its gap, because y0 comes from the line's index.
    if (line.end <= line.begin) continue;
    s.assign(r.text.substr(line.begin, line.end - line.begin));
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, s.c_str(), white);
    if (!glyphs) continue;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!conv) continue;
    // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned.
    const int x0 = r.hAlign == 1 ? (width - line.width) / 2 : r.hAlign == 2 ? width - line.width : 0;
    const int y0 = static_cast<int>(i) * step;
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
      const int dy = y0 + y;
      // The rendered surface may differ in size from the measured line, so pixels outside the
      // block are clipped.
      if (dy < 0 || dy >= height) continue;
      const auto* src = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
      for (int x = 0; x < conv->w; ++x) {
        const int dx = x0 + x;
        if (dx < 0 || dx >= width) continue;
        uint8_t& a = rgba[(static_cast<size_t>(dy) * width + dx) * 4 + 3];
        // Neighbouring lines overlap when the step is smaller than the surface height. Taking the
        // maximum keeps the descenders above from being erased by the transparent rows of the next
        // line.
        a = std::max(a, src[x * 4 + 3]);
      }
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
  }
  img.texture = Texture::FromPixels(width, height, rgba);
  if (!img.texture) return {};
  img.width = width;
  img.height = height;
  img.lines = static_cast<int>(shown);
  return img;
}

}  // namespace

TextImage TextRasterizer::Render(const TextRequest& r) {
  Cache& c = TheCache();
  std::string key = KeyOf(r);
  if (auto it = c.map.find(key); it != c.map.end()) {
    // splice relinks the node without invalidating its iterator, so the map entry needs no update.
    c.order.splice(c.order.begin(), c.order, it->second.second);
    return it->second.first;
  }
  TextImage img = RenderUncached(r);
  // The key goes into the list first, as the map entry stores its iterator. Images without a
  // texture are cached as well, so a failed request is not retried while its entry remains.
  c.order.push_front(key);
  c.map.emplace(std::move(key), std::make_pair(img, c.order.begin()));
  if (c.order.size() > kMaxCached) {
    // The map goes first because the key is read from the list node that pop_back destroys.
    // Callers holding the evicted image keep its texture alive.
    c.map.erase(c.order.back());
    c.order.pop_back();
  }
  return img;
}

Vec2 TextRasterizer::Measure(const TextRequest& r, int* lineCount, bool* splitWord) {
  if (lineCount) *lineCount = 0;
  if (splitWord) *splitWord = false;
  TTF_Font* font = FontLibrary::Get(r.language, r.family, r.bold, r.italic, r.pixelSize);
  if (!font || r.text.empty()) return {};
  std::vector<Line> lines;
  BreakLines(font, r.text, r.maxWidth, lines, splitWord);
  int width = 0;
  for (const Line& l : lines) width = std::max(width, l.width);
  // Non-empty text yields at least one line, so size() - 1 cannot wrap around.
  const int height =
      TTF_FontHeight(font) + static_cast<int>(lines.size() - 1) * LineStep(font, r.lineSpacing);
  if (lineCount) *lineCount = static_cast<int>(lines.size());
  return {static_cast<float>(width), static_cast<float>(height)};
}

std::u32string TextRasterizer::MissingGlyphs(const TextRequest& r) {
  return FontLibrary::Missing(r.language, r.family, r.bold, r.text);
}

bool TextRasterizer::HasCjk(std::string_view text) {
  for (size_t i = 0; i < text.size();)
    if (IsCjk(Next(text, i))) return true;
  return false;
}

std::string TextRasterizer::DetectLanguage(std::string_view text, std::string_view app) {
  bool hangul = false, kana = false, han = false;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = Next(text, i);
    hangul |= IsHangul(c);
    kana |= IsKana(c);
    // CJK punctuation and full-width forms count as Han, so a text of just "、" does not fall
    // through to "en".
    han |= IsHan(c) || (IsCjk(c) && !IsHangul(c) && !IsKana(c));
  }
  // The order matters, since Korean and Japanese text can contain Han too: "日本の" sets both han and
  // kana and must give "ja".
  if (hangul) return "ko";
  if (kana) return "ja";
  if (han) {
    const std::string a = FontLibrary::FontconfigLanguage(app);
    if (a.rfind("zh", 0) == 0 || a == "ja") return a;
    return "zh-cn";
  }
  return "en";
}

void TextRasterizer::ClearCache() {
  TheCache().map.clear();
  TheCache().order.clear();
}

}  // namespace engine
