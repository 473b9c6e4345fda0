/*
 * Checks which URLs may be opened, how platform settings take effect, how network interfaces are
 * classified and how the safe area follows the screen size. Application and Screen keep static
 * state that outlives a test, so tests that install a URL opener, a reachability override or a
 * safe area remove it again. The URL tests put a lambda in place of the real opener and watch what
 * reaches it. The Configure tests work in a temporary folder of their own, deleted before and
 * after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(UrlCheck, OpensOnlyHttpAndHttpsWithAHost) {
  const std::pair<std::string, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1#frag", true},
      {"HTTPS://Example.COM", true},
      {"hTtP://example.com:8080/", true},
      {"https://user@example.com/", true},
      {"https://[2001:db8::1]/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JAVASCRIPT://example.com/%0Aalert(1)", false},
      {"data:text/html,<b>x</b>", false},
      {"market://details?id=com.tamber.lockwise", false},
      {"ftp://example.com", false},
      {"http", false},
      {"http:example.com", false},
      {"http:/example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://@/", false},
      {"https://:80/", false},
      {"https://[/", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"https://example.com/\r\nX: y", false},
      {"https://exa\tmple.com", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
      {"https://example.com\\@evil.com", false},
      {"https://ex\xC3\xA4mple.com", false},
      {"", false},
      {"https://" + std::string(5000, 'a') + ".com", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(IsOpenableUrl(url), ok) << url;
}

TEST(UrlCheck, OpenUrlHandsOnlyAcceptedUrlsToTheOpener) {
  std::vector<std::string> opened;
  // The lambda holds a reference to the local list, so it has to be removed before this test
  // returns.
  Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenURL("javascript:alert(1)"));
  EXPECT_FALSE(Application::OpenURL("https://example.com/\n"));
  // This is the one URL that passes the check. The three before it return false without the opener
  // being called, which the list of opened URLs confirms.
  EXPECT_TRUE(Application::OpenURL("https://example.com/x"));
  Application::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/x"});
  EXPECT_EQ(Application::LastOpenedUrl(), "https://example.com/x");
}

TEST(UrlCheck, OpenerFailureIsReported) {
  // The URL itself is acceptable, so the false that OpenURL returns comes from the opener.
  Application::SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Application::OpenURL("https://example.com"));
  Application::SetUrlOpener(nullptr);
}

class PlatformApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name is part of the path, so tests of this fixture do not share a folder.
    root_ = fs::temp_directory_path() /
            ("lockwise-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(PlatformApplication, ConfigureCreatesTheDataFolderAndTakesTheSettings) {
  PlatformSettings s;
  // Neither a nor b exists yet, so Configure has to create the whole chain of folders.
  s.dataDir = (root_ / "a" / "b").string();
  s.packageId = "org.example.test";
  s.language = "zh-hk";
  s.screenWidth = 320;
  s.screenHeight = 480;
  s.headless = true;
  // These three calls put the application into the opposite of its starting state, so that the
  // checks below show Configure resetting it.
  Application::Quit();
  Application::SetPaused(true);
  Application::SetFocused(false);

  // Configure returns an error text, and an empty one means success.
  ASSERT_EQ(Application::Configure(s), "");
  EXPECT_TRUE(fs::is_directory(root_ / "a" / "b"));
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "a" / "b");
  EXPECT_EQ(Application::Identifier(), "org.example.test");
  EXPECT_EQ(Application::SystemLanguage(), "zh-hk");
  EXPECT_TRUE(Application::IsHeadless());
  EXPECT_EQ(Screen::width(), 320);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_TRUE(Application::IsFocused());

  // Headless runs never start a browser but still accept and record the URL.
  EXPECT_TRUE(Application::OpenURL("https://example.com/rate"));
  EXPECT_EQ(Application::LastOpenedUrl(), "https://example.com/rate");
}

TEST_F(PlatformApplication, ConfigureMakesARelativeDataPathAbsolute) {
  PlatformSettings s;
  fs::create_directories(root_);
  const fs::path old = fs::current_path();
  // The current directory belongs to the whole process. It is put back before any ASSERT can leave
  // the test, or later tests would run in a folder that TearDown deletes.
  fs::current_path(root_);
  s.dataDir = "rel/./data";
  const std::string err = Application::Configure(s);
  fs::current_path(old);
  ASSERT_EQ(err, "");
  // Read after the directory was changed back, so the path must have been made absolute inside
  // Configure. Paths compare element by element, so the "." must be gone as well.
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "rel" / "data");
  EXPECT_TRUE(fs::is_directory(root_ / "rel" / "data"));
}

TEST_F(PlatformApplication, ConfigureFailsWhenTheDataPathIsAFile) {
  fs::create_directories(root_);
  std::ofstream(root_ / "file") << "x";
  PlatformSettings s;
  s.dataDir = (root_ / "file").string();
  // The message has to contain the path, here recognised by its last part, so that a user can tell
  // which folder failed.
  EXPECT_NE(Application::Configure(s).find("file"), std::string::npos);
  // A folder cannot be created below a regular file, so this fails one level further up than the
  // case before.
  s.dataDir = (root_ / "file" / "sub").string();
  EXPECT_NE(Application::Configure(s), "");
  s.dataDir = "";
  EXPECT_NE(Application::Configure(s), "");
}

TEST(PlatformReachability, ClassifiesInterfaces) {
  using R = NetworkReachability;
  // The flags after the name are up, loopback and routable, in that order.
  auto up = [](const char* name, bool routable = true) { return NetInterface{name, true, false, routable}; };
  const NetInterface lo{"lo", true, true, true};
  const NetInterface wlanDown{"wlan0", false, false, true};
  // An interface counts when it is up, routable and not loopback. Of those that count, a local one
  // such as wlan0 wins over a carrier one such as rmnet0, whichever comes first in the list.
  const std::pair<std::vector<NetInterface>, R> cases[] = {
      {{}, R::NotReachable},
      {{lo}, R::NotReachable},
      {{lo, wlanDown}, R::NotReachable},
      {{lo, up("eth0", false)}, R::NotReachable},  // link-local only
      {{lo, up("eth0")}, R::ReachableViaLocalArea},
      {{lo, up("rmnet_data0")}, R::ReachableViaCarrier},
      {{up("ccmni1"), up("wlan0")}, R::ReachableViaLocalArea},
      {{up("wlan0"), up("rmnet0")}, R::ReachableViaLocalArea},
  };
  for (const auto& [list, expected] : cases) EXPECT_EQ(ClassifyReachability(list), expected);
}

TEST(PlatformReachability, OverrideWinsOverTheProbe) {
  Application::SetReachabilityOverride(NetworkReachability::ReachableViaCarrier);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaCarrier);
  Application::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
  // An empty optional removes the override, so later calls use the probe again.
  Application::SetReachabilityOverride(std::nullopt);
  // The probe sees at least the loopback interface on Linux.
  bool sawLoopback = false;
  // What else the machine is connected to is unknown, so loopback is the one interface the test
  // asks for.
  for (const NetInterface& i : ListNetInterfaces()) sawLoopback |= i.loopback;
  EXPECT_TRUE(sawLoopback);
}

TEST(PlatformScreen, SafeAreaDefaultsToTheScreenAndIsClipped) {
  // Drops any area set earlier, since the first check needs the default that follows the screen
  // size.
  Screen::SetSafeArea(std::nullopt);
  Screen::SetSize(100, 200);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 100, 200}));
  Screen::SetSafeArea(Rect{0, 10, 100, 170});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 10, 100, 170}));
  Screen::SetSize(50, 100);
  // The area was set for the larger screen and is cut to the new one without being set again: the
  // width goes from 100 to 50, and the height to 100 - 10 = 90.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 10, 50, 90}));
  Screen::SetSafeArea(std::nullopt);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 50, 100}));
  // The size is static as well, so the small one used here is not left behind for other tests.
  Screen::SetSize(640, 1136);
}

}  // namespace
}  // namespace engine
