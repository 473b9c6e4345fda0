/*
 * Turns a language, family and weight into an open font in two cached steps. FindFace asks
 * fontconfig once for each distinct request and remembers the answer, misses included. Get then
 * looks for that face at the wanted size among the open fonts and opens it through SDL_ttf only
 * when it is not there. Open fonts sit in a list ordered by last use, and the one at the back is
 * closed when the list outgrows its limit. Both caches are plain statics without a lock, so calls
 * must not overlap between threads.
 */
#include "engine/render/backend/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cctype>
#include <list>
#include <map>
#include <tuple>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Face {
  std::string path;
  int index = 0;
  bool bold = false;  // the face itself is bold
  bool found = false;
};

struct OpenFont {
  std::string key;
  TTF_Font* font;
};

constexpr size_t kMaxOpenFonts = 48;

std::map<std::string, Face>& Faces() {
  static std::map<std::string, Face> faces;
  return faces;
}

// Never destroyed: the fonts stay open until the process ends, and the
// list stays reachable, so leak checks at exit do not count them.
std::list<OpenFont>& Open() {
  static auto* open = new std::list<OpenFont>;
  return *open;
}

bool EnsureTtf() {
  // The initialiser runs once, so a failed TTF_Init is remembered and not tried again.
  static bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    log::Error(std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

const Face& FindFace(std::string_view language, std::string_view family, bool bold) {
  std::string key = std::string(language) + "|" + std::string(family) + (bold ? "|b" : "|r");
  auto it = Faces().find(key);
  if (it != Faces().end()) return it->second;
  Face face;
  static bool fcReady = FcInit() == FcTrue;
  if (fcReady) {
    FcPattern* pat = FcPatternCreate();
    const std::string fam = family.empty() ? "sans-serif" : std::string(family);
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam.c_str()));
    const std::string lang = FontLibrary::FontconfigLanguage(language);
    if (!lang.empty()) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // FcFontMatch expects a pattern that has been through both substitutions: the configuration's
    // rules first, then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
      FcChar8* file = nullptr;
      // A match that reports no index or weight keeps these values.
      int index = 0, weight = FC_WEIGHT_REGULAR;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The string belongs to the match, so it is copied before the pattern is destroyed.
        face.path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        face.index = index;
        // This is the weight of the face found, not of the one asked for. A bold request can be
        // answered with a regular face, and Get then thickens it.
        face.bold = weight >= FC_WEIGHT_BOLD;
        face.found = true;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (!face.found) log::Warn("FontLibrary: no font for language \"" + std::string(language) + "\"");
  // Map nodes do not move when others are inserted, so the returned reference stays valid.
  return Faces().emplace(std::move(key), std::move(face)).first->second;
}

}  // namespace

// Normalises before comparing: "zh_Hans" becomes "zh-hans" and then "zh-cn". A tag without a
// special case, such as "EN_us", comes back as "en-us".
std::string FontLibrary::FontconfigLanguage(std::string_view language) {
  std::string l;
  for (char c : language)
    l += (c == '_') ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (l == "jp") return "ja";
  if (l == "cn" || l == "zh" || l == "zh-hans") return "zh-cn";
  if (l == "zh-hant") return "zh-tw";
  return l;
}

bool FontLibrary::Locate(std::string_view language, std::string_view family, bool bold, std::string& path,
                         int& faceIndex) {
  const Face& f = FindFace(language, family, bold);
  // On failure path and faceIndex keep the caller's values.
  if (!f.found) return false;
  path = f.path;
  faceIndex = f.index;
  return true;
}

// The pointer is good only until its entry is evicted by later calls, so ask again rather than
// store it.
_TTF_Font* FontLibrary::Get(std::string_view language, std::string_view family, bool bold, bool italic,
                            int pixelSize) {
  if (pixelSize <= 0 || !EnsureTtf()) return nullptr;
  const Face& face = FindFace(language, family, bold);
  if (!face.found) return nullptr;
  // Keyed by the resolved face, so two languages that land on the same file share one font. Bold
  // and italic belong in the key because the style is set on the font object itself.
  const std::string key = face.path + "#" + std::to_string(face.index) + "@" + std::to_string(pixelSize) +
                          (bold ? "b" : "") + (italic ? "i" : "");
  auto& open = Open();
  for (auto it = open.begin(); it != open.end(); ++it) {
    if (it->key != key) continue;
    open.splice(open.begin(), open, it);  // most recently used first
    return open.front().font;
  }
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    log::Error("FontLibrary: cannot open " + face.path + ": " + TTF_GetError());
    return nullptr;
  }
  int style = TTF_STYLE_NORMAL;
  if (bold && !face.bold) style |= TTF_STYLE_BOLD;  // synthetic bold
  if (italic) style |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, style);
  open.push_front({key, font});
  // The new font is at the front, so the 49th one closes the least recently used and never the
  // font being returned.
  if (open.size() > kMaxOpenFonts) {
    TTF_CloseFont(open.back().font);
    open.pop_back();
  }
  return font;
}

bool FontLibrary::Covers(std::string_view language, std::string_view family, std::string_view utf8) {
  return Missing(language, family, false, utf8).empty();
}

std::u32string FontLibrary::Missing(std::string_view language, std::string_view family, bool bold,
                                    std::string_view utf8) {
  TTF_Font* font = Get(language, family, bold, false, 16);
  std::u32string missing;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: 0xE3 >> 4 is 14, so 3 bytes. A byte that cannot lead a
    // sequence counts as one character of its own value, which keeps the loop moving.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut short by the end of the text is taken as a single byte, so nothing past the
    // end is read.
    if (i + static_cast<size_t>(len) > utf8.size()) len = 1;
    Uint32 cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Each continuation byte adds six bits: 0xE3 0x81 0x82 goes 0x3, 0xC1, 0x3042.
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<size_t>(len);
    if (cp <= 0x20 || cp == 0x3000) continue;
    if (font && TTF_GlyphIsProvided32(font, cp)) continue;
    if (missing.find(static_cast<char32_t>(cp)) == std::u32string::npos)
      missing.push_back(static_cast<char32_t>(cp));
  }
  return missing;
}

}  // namespace engine
