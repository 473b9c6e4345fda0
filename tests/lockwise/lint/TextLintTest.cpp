// The check of the texts players read: over a small folder with one text of
// each kind of fault, and over the shipped content, which must have none.

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/DataAssets.h"
#include "lockwise/lint/Lint.h"
#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/TextLint.h"
#include "screens/GameTypes.h"
#include "support/EngineTest.h"
#include "support/ResourceOverlay.h"

namespace lockwise::lint {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Tests the check of player texts both directly, through CheckTexts on loaded content, and as a
// part of LintResources. An overlay picks the faulty folder; a test that creates none reads the
// shipped content. TextFindings does the loading and returns just the lines about texts.
const fs::path kLintData = fs::path(LOCKWISE_TEST_DATA_DIR) / "lint";

class TextLintTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes();
    engine::RegisterDataAssetLoaders();
  }
  // Must be called after the overlay is in place, since it loads the content afresh on each call.
  static std::vector<std::string> TextFindings() {
    LintReport report;
    LintContent content;
    content.Load(report);
    // A second report keeps what Load has to say out of the result, so the tests can compare the
    // complete list of text findings.
    LintReport texts;
    CheckTexts(content, texts);
    return texts.lines();
  }
};

TEST_F(TextLintTest, ReportsMissingLanguagesUnknownKeysOverflowsAndMissingGlyphs) {
  testsupport::ResourceOverlay root(kLintData / "base", kLintData / "texts");
  const std::string texts = "Texts.prefab.json: object 'Texts/";
  // Matches an overflow by its place, text and screen, and leaves the measured numbers open, so a
  // small change in the font's measures does not break the test.
  auto overflow = [](const std::string& at, const std::string& what, const char* screen) {
    return AllOf(StartsWith(at), HasSubstr(what + " at " + screen + ": "), HasSubstr(" lines need "),
                 HasSubstr("the box is "));
  };
  // Each finding must pair with exactly one entry. The text that is too long is expected twice,
  // once for each screen size, while the missing glyph is expected once and names no screen.
  EXPECT_THAT(
      TextFindings(),
      ::testing::UnorderedElementsAre(
          "Configs/UiTextCfg.json: object 'no.korean': field 'LangTxt': no text in \"ko\"",
          "Configs/TipCfg.json: object '3': field 'LangTxt': no text in \"ko\"",
          "Configs/AnswerCfg.json: object '1': field 'LangTxt': page 2: no text in \"zh-hk\", \"jp\"",
          texts + "NoKey': field 'LWLangText.m_Key': no text \"no.such.text\" in Configs/UiTextCfg",
          overflow(texts + "TooLong': field 'Text'", "key \"too.long\" in \"ko\"", "640x1136"),
          overflow(texts + "TooLong': field 'Text'", "key \"too.long\" in \"ko\"", "480x800"),
          texts + "NoGlyph': field 'Text': key \"no.glyph\" in \"jp\": no glyph in the font for \"ja\" for "
                  "U+E000",
          StartsWith(texts +
                     "Word': field 'Text': its text at 640x1136: a word is wider than the box (120 units)"),
          StartsWith(texts +
                     "Word': field 'Text': its text at 480x800: a word is wider than the box (120 units)"),
          overflow("TipPanel.prefab.json: object 'TipPanel/TipTxt': field 'Text'",
                   "Configs/TipCfg.json 2 in \"en\"", "640x1136"),
          overflow("TipPanel.prefab.json: object 'TipPanel/TipTxt': field 'Text'",
                   "Configs/TipCfg.json 2 in \"en\"", "480x800")));
}

// New screens are checked as they land: every prefab and scene is walked.
TEST_F(TextLintTest, EveryShippedTextFitsAndDrawsInEveryLanguageOnBothScreens) {
  // On a failure the matcher prints the findings themselves, which name the file, object and text
  // to mend.
  EXPECT_THAT(TextFindings(), ::testing::IsEmpty());
}

TEST_F(TextLintTest, TheContentCheckReportsTheTextFindings) {
  testsupport::ResourceOverlay root(kLintData / "base", kLintData / "texts");
  const LintReport report = LintResources("Room");
  EXPECT_TRUE(report.HasErrors());
  // One line is enough to show that the text findings reach the full report, which also holds
  // lines of the other checks.
  EXPECT_THAT(
      report.lines(),
      ::testing::Contains("Configs/UiTextCfg.json: object 'no.korean': field 'LangTxt': no text in \"ko\""));
}

}  // namespace
}  // namespace lockwise::lint
