// The rating button a channel table adds and the "more games" link open
// only http and https addresses in the browser; anything else is refused
// with a warning, and no browser is asked.

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "lockwise/fsm/LWSceneTest.h"
#include "screens/components/MoreGameBox.h"
#include "screens/components/RateOpenUrlScript.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"

namespace lwtest {
namespace {

struct UrlCase {
  const char* url;
  bool opens;
};
// The upper-case row expects the scheme to be matched without regard to case. The last two rows,
// an empty address and one with no scheme, count as refused, not as web addresses to be completed.
const UrlCase kUrls[] = {
    {"http://example.com/rate", true},
    {"https://example.com/rate", true},
    {"HTTPS://EXAMPLE.COM/RATE", true},
    {"ftp://example.com/rate", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"", false},
    {"example.com/rate", false},
};

class LinkOpenersTest : public LWSceneTest {
 protected:
  void SetUp() override {
    LWSceneTest::SetUp();
    // Stands in for the browser: an address that gets through is recorded in `opened`. The lambda
    // holds `this`, so it must not stay installed after the fixture is gone.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // Uninstalled before the base tear-down, while `opened` still exists.
    engine::Application::SetUrlOpener(nullptr);
    LWSceneTest::TearDown();
  }
  // Whether a warning naming `who` refused something since the last call.
  bool Refused(const std::string& who) {
    bool found = false;
    for (const std::string& line : LogLines())
      if (line.find(who) != std::string::npos && line.find("refused") != std::string::npos) found = true;
    // Clearing the log limits each answer to the lines written since the previous call, so a
    // refusal in one case cannot count for the next.
    m_log.Clear();
    return found;
  }
  std::vector<std::string> opened;
};

TEST_F(LinkOpenersTest, RatingButtonFromTheChannelTableOpensOnlyWebAddresses) {
  std::string table = "[";
  std::string objects;
  // Builds the channel table and the scene side by side. Row 0 becomes ID 1 in the table and the
  // object "Rate1" whose ChannelLink has ID 1, so the loop below can find the button for kUrls[i]
  // as "Rate" plus i + 1.
  for (size_t i = 0; i < std::size(kUrls); ++i) {
    const std::string id = std::to_string(i + 1);
    table += std::string(i ? "," : "") + R"({"ID": )" + id +
             R"(, "Type": 0, "Info": "RateOpenUrlScript", "Others": {"Key1": ")" + kUrls[i].url + "\"}}";
    objects += std::string(i ? "," : "") + R"({"name": "Rate)" + id +
               R"(", "components": [{"type": "Button"}, {"type": "ChannelLink", "ID": )" + id + "}]}";
  }
  // The table goes in before the objects whose ChannelLink ids refer to it.
  ASSERT_TRUE(TBChannel::ChannelInfoVoCfgMgr::SP()->Init(table + "]"));
  ASSERT_TRUE(Load(R"({"objects": [)" + objects + "]}").ok());
  Frames(1);
  for (size_t i = 0; i < std::size(kUrls); ++i) {
    const UrlCase& c = kUrls[i];
    SCOPED_TRACE(c.url);
    engine::GameObject* go = Find("Rate" + std::to_string(i + 1));
    auto* rate = go->GetComponent<lockwise::RateOpenUrlScript>();
    ASSERT_NE(rate, nullptr) << "added by the channel table";
    EXPECT_EQ(rate->m_URL, c.url);
    opened.clear();
    go->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    // Asked in the allowed cases too: there it checks that no refusal was logged.
    EXPECT_EQ(Refused("RateOpenUrlScript"), !c.opens);
  }
}

TEST_F(LinkOpenersTest, MoreGamesOpensOnlyWebAddresses) {
  // A plain local object, with no scene loaded: ClickRate is called directly with each address.
  lockwise::MoreGameBox box;
  for (const UrlCase& c : kUrls) {
    SCOPED_TRACE(c.url);
    opened.clear();
    box.ClickRate(c.url);
    EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
    EXPECT_EQ(Refused("MoreGameBox"), !c.opens);
  }
}

}  // namespace
}  // namespace lwtest
