#pragma once
// Start-up settings of the platform layer: where persistent data lives, the
// package identifier, the device language, the logical screen size and whether
// the run is headless. Filled from the environment, then by the application
// from its command line.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct PlatformSettings {
  std::string dataDir;  // persistent data folder
  std::string packageId = "com.tamber.lockwise";
  std::string language = "en";  // normalised, see NormalizeLanguageTag
  int screenWidth = 640;        // logical screen, in pixels
  int screenHeight = 1136;
  float windowScale = 0;  // desktop window size factor; 0 = fit display
  bool headless = false;
  float fixedDelta = 1.0f / 60.0f;  // frame delta of headless runs
};

// Reads an environment variable; returns null when unset.
using EnvLookup = std::function<const char*(const char*)>;

// Defaults with dataDir and language taken from the environment
// (XDG_DATA_HOME or HOME; LC_ALL, LC_MESSAGES, LANG). Null `env` means getenv.
PlatformSettings DefaultPlatformSettings(const EnvLookup& env = nullptr);

// "$XDG_DATA_HOME/lockwise", else "$HOME/.local/share/lockwise", else a
// relative "lockwise-data".
std::string DefaultDataDir(const EnvLookup& env = nullptr);

// First usable locale of LC_ALL, LC_MESSAGES, LANG, normalised; else "en".
std::string LanguageFromEnvironment(const EnvLookup& env = nullptr);

// Turns a locale or language tag ("zh_CN.UTF-8", "zh-Hant", "ja_JP", "en-US")
// into the lower-case tag the game uses: the primary language ("en", "ja",
// "ko"), except Chinese, which keeps its region: "zh-cn", "zh-tw", "zh-hk".
// Returns "" for anything that is not a language ("C", "POSIX", garbage).
std::string NormalizeLanguageTag(std::string_view tag);

// True for a reverse-domain identifier such as "com.tamber.lockwise".
bool IsValidPackageId(std::string_view id);

}  // namespace engine
