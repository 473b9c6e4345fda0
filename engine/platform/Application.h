#pragma once
// Application-level services for game code: persistent data folder, package
// identifier, device language, network reachability, opening URLs, and the
// quit / focus / pause state the platform backend keeps up to date.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/PlatformSettings.h"
#include "engine/platform/Reachability.h"

namespace engine {

// True only for http:// and https:// URLs (scheme in any case) with a host,
// made of printable ASCII without spaces or backslashes.
bool IsOpenableUrl(std::string_view url);

class Application {
 public:
  // Takes the settings, creates the data folder if missing and sets the
  // screen size. Returns "" or a message. Resets quit, focus and pause.
  static std::string Configure(const PlatformSettings& settings);

  static const std::string& PersistentDataPath();  // absolute
  static const std::string& Identifier();          // package id
  static const std::string& SystemLanguage();      // "en", "zh-cn", "zh-tw", "zh-hk", "ja", ...
  static bool IsHeadless();

  static NetworkReachability InternetReachability();
  // Forces the reported reachability (tests, scripted runs); nullopt = probe.
  static void SetReachabilityOverride(std::optional<NetworkReachability> value);

  // Opens an openable URL in the browser (never through a shell); returns
  // false for anything else. Headless runs open nothing: the URL is only
  // recorded in LastOpenedUrl.
  static bool OpenURL(std::string_view url);
  static const std::string& LastOpenedUrl();
  // Replaces what opens accepted URLs (tests); null restores the default.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);

  // Asks the frame loop to stop after this frame.
  static void Quit();
  static bool IsQuitRequested();
  static bool IsFocused();
  static bool IsPaused();

  // Kept up to date by PlatformBackend::Poll.
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
};

}  // namespace engine
