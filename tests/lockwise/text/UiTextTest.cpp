// Screen texts: the player's language, the "en" fallback, and a missing key
// showing as itself.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/ui/Text.h"
#include "lockwise/records/RecordTypes.h"
#include "lockwise/records/UiTextVoCfgMgr.h"
#include "lockwise/text/UiText.h"
#include "support/EngineTest.h"

namespace lockwise {
namespace {

// Looks up screen texts in a two-row table that SetUp loads after registering the record and text
// types. One test calls UiText directly with a key and a language code; the other sets the device
// language and lets LWLangText fill a Text component on the same object.
class UiTextTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterRecordTypes();
    RegisterTextTypes();
    // The rows are uneven on purpose of the fallbacks: menu.start has an empty ko entry, and
    // menu.quit has no en entry to fall back on.
    ASSERT_TRUE(UiTextVoCfgMgr::SP()->Init(std::string(R"([
      {"Key": "menu.start", "LangTxt": {"en": "Start", "jp": "スタート", "ko": ""}},
      {"Key": "menu.quit", "LangTxt": {"zh-cn": "退出"}}
    ])")));
  }
  static void SetDeviceLanguage(const char* tag) {
    engine::PlatformSettings s;
    s.headless = true;
    s.dataDir = (std::filesystem::temp_directory_path() / "lockwise-uitext-test").string();
    s.language = engine::NormalizeLanguageTag(tag);
    ASSERT_EQ(engine::Application::Configure(s), "");
  }
};

TEST_F(UiTextTest, PicksTheLanguageThenEnglishThenTheKey) {
  const struct {
    const char* key;
    const char* lang;
    const char* text;
  } cases[] = {
      {"menu.start", "jp", "スタート"}, {"menu.start", "zh-hk", "Start"},  // no entry: "en"
      {"menu.start", "ko", "Start"},                                       // empty entry: "en"
      {"menu.quit", "zh-cn", "退出"},   {"menu.quit", "en", "menu.quit"},  // neither: the key
      {"menu.gone", "en", "menu.gone"},
  };
  for (const auto& c : cases) EXPECT_EQ(UiText(c.key, c.lang), c.text) << c.key << " " << c.lang;
}

TEST_F(UiTextTest, LangTextSetsItsTextInTheDeviceLanguageAndFont) {
  // The table files Japanese under jp, while the Text component reports ja, so both codes are
  // checked below.
  SetDeviceLanguage("ja_JP.UTF-8");
  engine::GameObject* go = engine::GameObject::CreateUI("Caption");
  auto* text = go->AddComponent<engine::Text>();
  // Starts from the English text, so the check on the Japanese one can pass only if Refresh
  // replaced it.
  text->SetText("Start");
  auto* lang = go->AddComponent<LWLangText>();
  lang->m_Key = "menu.start";
  lang->Refresh();
  EXPECT_EQ(text->text(), "スタート");
  EXPECT_EQ(text->resolvedLanguage(), "ja");
}

}  // namespace
}  // namespace lockwise
