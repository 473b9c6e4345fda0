/*
 * Holds the application's process-wide state and opens web addresses. Configure() validates the
 * settings and creates the data folder before it stores anything, so a failure leaves the earlier
 * state in place. The string getters return references into that state, so a later Configure() or
 * OpenURL() changes what they show. Quit, focus and pause are plain flags for other code to poll.
 */
#include "engine/platform/Application.h"

#include <SDL_misc.h>

#include <filesystem>
#include <system_error>

#include "engine/core/PrintableText.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 4096;

struct AppState {
  std::string dataPath;
  std::string identifier = "com.tamber.lockwise";
  std::string language = "en";
  bool headless = false;
  // Empty means that reachability is worked out from the network interfaces on each call.
  std::optional<NetworkReachability> reachability;
  Application::UrlOpener opener;
  std::string lastUrl;
  bool quit = false;
  bool focused = true;
  bool paused = false;
};

AppState& S() {
  static AppState s;
  return s;
}

// Only s is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > kMaxUrlLength) return false;
  // Only printable ASCII without spaces or backslashes passes, so other characters must be
  // percent-encoded beforehand.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f || c == '\\') return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  // The authority ends at the first slash, question mark or hash. From user@host:80/x this leaves
  // user@host:80, the next step host:80, and the port cut host.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view host = authority;
  if (host.starts_with('[')) {  // IPv6 literal
    size_t close = host.find(']');
    // A closing bracket at index 1 means the brackets are empty. This branch comes before the port
    // cut because IPv6 literals contain colons themselves.
    if (close == std::string_view::npos || close == 1) return false;
    return true;
  }
  host = host.substr(0, host.find(':'));
  return !host.empty();
}

// Returns an empty string on success, otherwise a message for the user.
std::string Application::Configure(const PlatformSettings& settings) {
  namespace fs = std::filesystem;
  if (settings.dataDir.empty()) return "no persistent data folder set";
  // The folder is the user's choice (relative, absolute, through links), but
  // a control character in it is a mistake or an attack, never a folder.
  if (HasControlCharacter(settings.dataDir))
    return "data folder '" + PrintableText(settings.dataDir) + "' holds control characters; refused";
  if (!IsValidPackageId(settings.packageId)) return "package id '" + settings.packageId + "' is not valid";
  std::error_code ec;
  fs::path dir = fs::absolute(settings.dataDir, ec);
  if (ec) return "data folder '" + PrintableText(settings.dataDir) + "': " + ec.message();
  dir = dir.lexically_normal();
  fs::create_directories(dir, ec);
  if (ec) return "cannot create data folder '" + PrintableText(dir.string()) + "': " + ec.message();
  // Confirms that the path really is a folder before it is accepted.
  if (!fs::is_directory(dir, ec)) return "data folder '" + PrintableText(dir.string()) + "' is not a folder";

  AppState& s = S();
  std::string path = dir.string();
  // Drops the trailing slash that normalising keeps, so /data/ becomes /data; the size check
  // preserves the root.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  s.dataPath = path;
  s.identifier = settings.packageId;
  s.language = settings.language.empty() ? "en" : settings.language;
  s.headless = settings.headless;
  // Run state starts afresh on each successful call, while the URL opener and the reachability
  // override stay as set.
  s.lastUrl.clear();
  s.quit = false;
  s.focused = true;
  s.paused = false;
  Screen::SetSize(settings.screenWidth, settings.screenHeight);
  return "";
}

const std::string& Application::PersistentDataPath() { return S().dataPath; }
const std::string& Application::Identifier() { return S().identifier; }
const std::string& Application::SystemLanguage() { return S().language; }
bool Application::IsHeadless() { return S().headless; }

NetworkReachability Application::InternetReachability() {
  if (S().reachability) return *S().reachability;
  const std::vector<NetInterface> interfaces = ListNetInterfaces();
  return ClassifyReachability(interfaces);
}

void Application::SetReachabilityOverride(std::optional<NetworkReachability> value) {
  S().reachability = value;
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  AppState& s = S();
  s.lastUrl = url;
  // A custom opener takes precedence even when headless. Without one, a headless run reports
  // success and opens nothing; lastUrl is recorded in each case.
  if (s.opener) return s.opener(s.lastUrl);
  if (s.headless) return true;
  // SDL starts the desktop's URL handler directly (no shell involved).
  return SDL_OpenURL(s.lastUrl.c_str()) == 0;
}

const std::string& Application::LastOpenedUrl() { return S().lastUrl; }
void Application::SetUrlOpener(UrlOpener opener) { S().opener = std::move(opener); }

// Only raises a flag; the program keeps running until something acts on IsQuitRequested().
void Application::Quit() { S().quit = true; }
bool Application::IsQuitRequested() { return S().quit; }
bool Application::IsFocused() { return S().focused; }
bool Application::IsPaused() { return S().paused; }
void Application::SetFocused(bool focused) { S().focused = focused; }
void Application::SetPaused(bool paused) { S().paused = paused; }

}  // namespace engine
