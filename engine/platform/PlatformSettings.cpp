#include "engine/platform/PlatformSettings.h"

#include <charconv>
#include <cstdlib>

namespace engine {
namespace {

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

// Parses a decimal screen dimension; rejects signs, blanks and silly sizes.
bool ParseDimension(std::string_view s, int& out) {
  if (s.empty() || s.size() > 5 || !AllOf(s, IsDigit)) return false;
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  if (v < 1 || v > 16384) return false;
  out = v;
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
  const std::string& lang = parts[0];
  if (lang.size() < 2 || lang.size() > 3 || !AllOf(lang, IsLower)) return "";
  for (size_t i = 1; i < parts.size(); ++i)
    if (parts[i].empty()) return "";
  if (lang != "zh") return lang;

  std::string script, region;
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p.size() == 4 && script.empty() && region.empty()) script = p;
    else if ((p.size() == 2 || p.size() == 3) && region.empty()) region = p;
  }
  const bool hkRegion = region == "hk" || region == "mo";
  if (script == "hans") return "zh-cn";
  if (script == "hant") return hkRegion ? "zh-hk" : "zh-tw";
  if (hkRegion) return "zh-hk";
  if (region == "tw") return "zh-tw";
  return "zh-cn";
}

std::string LanguageFromEnvironment(const EnvLookup& env) {
  // POSIX precedence for message catalogues.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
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

std::string ParsePlatformOptions(std::span<const std::string> args, PlatformSettings& settings,
                                 std::vector<std::string>* rest) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::string_view inlineValue;
    bool hasInline = false;
    if (arg.starts_with("--")) {
      if (size_t eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        inlineValue = arg.substr(eq + 1);
        hasInline = true;
      }
    }
    auto takeValue = [&](std::string_view& value) -> std::string {
      if (hasInline) {
        value = inlineValue;
      } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
        value = args[++i];
      } else {
        return std::string(name) + " needs a value";
      }
      if (value.empty()) return std::string(name) + " needs a non-empty value";
      return "";
    };

    std::string_view value;
    if (name == "--headless") {
      if (hasInline) return "--headless takes no value";
      settings.headless = true;
    } else if (name == "--data-dir") {
      if (auto err = takeValue(value); !err.empty()) return err;
      settings.dataDir = value;
    } else if (name == "--lang") {
      if (auto err = takeValue(value); !err.empty()) return err;
      std::string tag = NormalizeLanguageTag(value);
      if (tag.empty())
        return "--lang: '" + std::string(value) + "' is not a language tag (e.g. en, zh-CN, ja)";
      settings.language = tag;
    } else if (name == "--screen") {
      if (auto err = takeValue(value); !err.empty()) return err;
      size_t x = value.find_first_of("xX");
      int w = 0, h = 0;
      if (x == std::string_view::npos || !ParseDimension(value.substr(0, x), w) ||
          !ParseDimension(value.substr(x + 1), h))
        return "--screen: '" + std::string(value) +
               "' is not WIDTHxHEIGHT with sizes from 1 to 16384 (e.g. 640x1136)";
      settings.screenWidth = w;
      settings.screenHeight = h;
    } else if (name == "--package") {
      if (auto err = takeValue(value); !err.empty()) return err;
      if (!IsValidPackageId(value))
        return "--package: '" + std::string(value) +
               "' is not a package id like com.example.game";
      settings.packageId = value;
    } else if (rest) {
      rest->emplace_back(arg);
    } else {
      return "unknown option '" + std::string(arg) + "'";
    }
  }
  return "";
}

}  // namespace engine
