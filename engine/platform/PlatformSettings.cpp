/*
 * Derives the start-up defaults from environment variables and checks package ids. Lookup is the
 * single way to the environment, so a caller's EnvLookup can replace getenv for both the data
 * folder and the language; locale values then pass through NormalizeLanguageTag, whose empty
 * result means "try the next variable".
 */
#include "engine/platform/PlatformSettings.h"

#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// A variable set to an empty string counts as unset.
const char* Lookup(const EnvLookup& env, const char* name) {
  const char* v = env ? env(name) : std::getenv(name);
  return (v && *v) ? v : nullptr;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z'); }

bool AllOf(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

}  // namespace

std::string NormalizeLanguageTag(std::string_view tag) {
  // Drop the codeset and modifier of POSIX locales: "zh_TW.UTF-8@radical".
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> parts(1);
  for (char c : tag) {
    if (c == '_' || c == '-') {
      parts.emplace_back();
    } else if (IsAlpha(c) || IsDigit(c)) {
      parts.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else {
      return "";
    }
  }
  // Rejects "C" by its length and "posix" likewise; digits fail the letter check.
  const std::string& lang = parts[0];
  if (lang.size() < 2 || lang.size() > 3 || !AllOf(lang, IsLower)) return "";
  // An empty part comes from a doubled or trailing separator, as in "en_".
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i].empty()) return "";
  if (lang != "zh") return lang;

  std::string script, region;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    // A script has four letters and counts only before a region; further parts are ignored.
    // "zh_Hant_HK" gives script "hant" and region "hk", so "zh-hk".
    if (p.size() == 4 && script.empty() && region.empty())
      script = p;
    else if ((p.size() == 2 || p.size() == 3) && region.empty())
      region = p;
  }
  const bool hkRegion = region == "hk" || region == "mo";
  // The script outranks the region: "zh-Hans-HK" becomes "zh-cn". Without a script the region
  // decides, and unlisted ones such as "sg" fall through to "zh-cn".
  if (script == "hans") return "zh-cn";
  if (script == "hant") return hkRegion ? "zh-hk" : "zh-tw";
  if (hkRegion) return "zh-hk";
  if (region == "tw") return "zh-tw";
  return "zh-cn";
}

std::string LanguageFromEnvironment(const EnvLookup& env) {
  // POSIX precedence for message catalogues.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // An unusable value does not end the search: LC_ALL=C with LANG=ja_JP gives "ja".
    if (const char* v = Lookup(env, name)) {
      std::string tag = NormalizeLanguageTag(v);
      if (!tag.empty()) return tag;
    }
  }
  return "en";
}

std::string DefaultDataDir(const EnvLookup& env) {
  // XDG says relative values are invalid and must be ignored.
  if (const char* xdg = Lookup(env, "XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/lockwise";
  if (const char* home = Lookup(env, "HOME")) return std::string(home) + "/.local/share/lockwise";
  return "lockwise-data";
}

PlatformSettings DefaultPlatformSettings(const EnvLookup& env) {
  PlatformSettings s;
  s.dataDir = DefaultDataDir(env);
  s.language = LanguageFromEnvironment(env);
  return s;
}

bool IsValidPackageId(std::string_view id) {
  // Android application id rules: two or more dot-separated segments, each
  // starting with a letter, then letters, digits or underscores.
  if (id.empty() || id.size() > 255) return false;
  int segments = 0;
  size_t start = 0;
  // The <= lets a trailing dot produce one more, empty segment, which is rejected: for "a." start
  // becomes 2, equal to the size. Without such a dot, start ends one past the size and the loop
  // stops.
  while (start <= id.size()) {
    size_t end = id.find('.', start);
    if (end == std::string_view::npos) end = id.size();
    std::string_view seg = id.substr(start, end - start);
    if (seg.empty() || !IsAlpha(seg[0])) return false;
    for (char c : seg)
      if (!IsAlpha(c) && !IsDigit(c) && c != '_') return false;
    ++segments;
    start = end + 1;
  }
  return segments >= 2;
}

}  // namespace engine
