// UI text: per-language fonts, wrapping, truncation, alignment, sizes and
// the texture cache, checked on rendered pixels where it matters.

#include <algorithm>

#include "engine/render/backend/FontLibrary.h"
#include "engine/render/backend/TextRasterizer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"

namespace {

using engine::Rect;

// Bounds of the lit pixels inside `area` (screen pixels, bottom-left origin).
struct Ink {
  int count = 0;
  // The bounds start inside out, so the first lit pixel replaces all four. With no lit pixel they
  // stay that way and a check such as x1 <= 130 passes on nothing, which is why tests also look at
  // `count` or `lineCount()`. x1 and y1 are the last lit pixels, not one past them.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

class TextTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The cache is static and so outlives a single test; clearing it keeps a texture rasterised by
    // one test from being reused in the next.
    engine::TextRasterizer::ClearCache();
    canvas = MakeCanvas("Canvas");
  }
  engine::Text* MakeText(Rect r, std::string text, int size = 24) {
    engine::GameObject* go = MakeRect(canvas->gameObject(), "Text", r);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->SetFontSize(size);
    return t;
  }
  // Scans the area half-open, so x = area.xMax() is not read. Nothing is clamped: the area must
  // lie within the screen, or the index leaves the buffer. Run Frames first, so that there is
  // something drawn to measure.
  Ink InkIn(Rect area) {
    const std::vector<uint8_t> rgba = Pixels();
    Ink ink;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
        // The buffer's rows run from the top down while y counts from the bottom, so y = 0 reads
        // row kHeight - 1. Each pixel takes four bytes.
        const size_t i = (static_cast<size_t>(uitest::kHeight - 1 - y) * uitest::kWidth + x) * 4;
        // Lit means the three channels add up to at least 384, a mean of 128. Faint glyph edges
        // are left out, and so would be a pure red pixel, whose sum is 255: this suits only light
        // text.
        if (rgba[i] + rgba[i + 1] + rgba[i + 2] < 3 * 128) continue;
        ++ink.count;
        ink.x0 = std::min(ink.x0, x);
        ink.x1 = std::max(ink.x1, x);
        ink.y0 = std::min(ink.y0, y);
        ink.y1 = std::max(ink.y1, y);
      }
    return ink;
  }
  engine::Canvas* canvas = nullptr;
};

struct LanguageCase {
  const char* language;
  const char* text;
  // The tag `resolvedLanguage()` must give back; it differs from `language` where the game's own
  // code does, as with "jp" and "ja".
  const char* fontconfigLanguage;
};

class TextLanguageTest : public TextTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TextLanguageTest, RendersVisibleGlyphsInTheLanguagesFont) {
  const LanguageCase& c = GetParam();
  engine::Text* t = MakeText({10, 200, 300, 60}, c.text);
  t->SetLanguage(c.language);
  EXPECT_EQ(t->resolvedLanguage(), c.fontconfigLanguage);
  std::string path;
  int index = -1;
  // An assertion rather than an expectation, as the coverage and pixel checks below mean nothing
  // without a font. Locate also fills in `path`, which the next failure message prints.
  ASSERT_TRUE(engine::FontLibrary::Locate(t->resolvedLanguage(), "", false, path, index)) << c.language;
  // The face chosen for the language has every glyph (no missing-glyph boxes).
  EXPECT_TRUE(engine::FontLibrary::Covers(t->resolvedLanguage(), "", c.text)) << path;
  Frames(1);
  // Measures the whole screen rather than the text's rectangle, so that a glyph drawn outside it
  // widens the bounds and fails the checks below.
  const Ink ink = InkIn({0, 0, uitest::kWidth, uitest::kHeight});
  EXPECT_GT(ink.count, 150) << c.language;
  // Everything drawn stays inside the text's rectangle.
  EXPECT_GE(ink.x0, 10);
  // The rectangle covers pixels 10 to 309 across and 200 to 259 up, so the upper limits leave one
  // pixel of slack.
  EXPECT_LE(ink.x1, 310);
  EXPECT_GE(ink.y0, 200);
  EXPECT_LE(ink.y1, 260);
  EXPECT_EQ(t->lineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLanguageTest,
                         ::testing::Values(LanguageCase{"en", "Find the key", "en"},
                                           LanguageCase{"zh-cn", "找到钥匙", "zh-cn"},
                                           LanguageCase{"zh-hk", "找到鑰匙", "zh-hk"},
                                           LanguageCase{"jp", "鍵を見つけて", "ja"},
                                           LanguageCase{"ko", "열쇠를 찾으세요", "ko"}),
                         [](const auto& info) {
                           std::string n = info.param.language;
                           // GoogleTest does not accept a hyphen in a parameter name, so "zh-cn"
                           // becomes "zh_cn".
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

TEST_F(TextTest, CjkFacesDifferFromTheLatinOneAndEachOther) {
  std::string en, ko, ja;
  int ie = 0, ik = 0, ij = 0;
  ASSERT_TRUE(engine::FontLibrary::Locate("en", "", false, en, ie));
  ASSERT_TRUE(engine::FontLibrary::Locate("ko", "", false, ko, ik));
  ASSERT_TRUE(engine::FontLibrary::Locate("ja", "", false, ja, ij));
  // One font file can hold several faces, so two languages may share a path and still differ by
  // index; only an equal pair means the same face.
  EXPECT_TRUE(en != ko || ie != ik);
  EXPECT_TRUE(ja != ko || ij != ik);
  EXPECT_FALSE(engine::FontLibrary::Covers("en", "", "열쇠"));  // so the test above can fail
}

TEST_F(TextTest, LanguageIsDetectedFromCharactersWhenUnsetOrLatin) {
  struct Case {
    const char* language;
    const char* text;
    const char* expected;
  } cases[] = {{"", "Hello", "en"},      {"", "你好", "zh-cn"},       {"", "こんにちは", "ja"},
               {"", "안녕하세요", "ko"}, {"en", "钥匙 key", "zh-cn"}, {"ko", "Key", "ko"},
               {"JP", "Key", "ja"},      {"zh-HK", "鑰匙", "zh-hk"}};
  // One Text serves all the cases, so a language kept from the case before would show up as a
  // wrong result. The table expects Chinese characters to override "en", Latin letters to leave
  // "ko" alone, and codes to match in either case.
  engine::Text* t = MakeText({0, 0, 100, 40}, "");
  for (const Case& c : cases) {
    t->SetLanguage(c.language);
    t->SetText(c.text);
    EXPECT_EQ(t->resolvedLanguage(), c.expected) << c.language << " " << c.text;
  }
}

TEST_F(TextTest, WrapsAtSpacesInLatinAndBetweenCharactersInCjk) {
  // Both boxes start at x = 10 and are 120 wide, so a single check against x = 130 covers the two
  // texts.
  engine::Text* latin = MakeText({10, 300, 120, 170}, "one two three four five six", 20);
  engine::Text* cjk = MakeText({10, 100, 120, 170}, "在房间里找到钥匙然后打开门", 20);
  cjk->SetLanguage("zh-cn");
  Frames(1);
  EXPECT_GE(latin->lineCount(), 3);
  EXPECT_GE(cjk->lineCount(), 2);
  const Ink ink = InkIn({0, 0, uitest::kWidth, uitest::kHeight});
  EXPECT_LE(ink.x1, 130);  // no line runs past the width
  latin->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  Frames(1);
  EXPECT_EQ(latin->lineCount(), 1);
  // The strip right of the Latin box starts at y = 300, above the Chinese box, which ends at 270,
  // so ink found here can only come from the Latin text.
  EXPECT_GT(InkIn({130, 300, 190, 170}).count, 0);  // now it runs past the rectangle
}

// What the content check asks: how a text lays out in a box at a screen
// scale, whether a word had to be broken, which characters no glyph draws.
struct FitCase {
  const char* name;
  const char* language;
  const char* text;
  float width;  // box, canvas units; 60 high (two lines of 20)
  // Lines the whole text needs, which may be more than the box shows: a case with 4 lines
  // overflows and draws 2.
  int lines;
  bool splitWord;
  bool overflows;
  const char* missing;  // UTF-8
};

// U+E000 is a private use character, which an ordinary font has no glyph for. The last text holds
// it twice and expects it reported once.
const FitCase kFits[] = {
    {"latin_wraps_at_spaces", "en", "one two three", 90, 2, false, false, ""},
    {"latin_word_too_wide", "en", "Antidisestablishmentarianism", 90, 4, true, true, ""},
    {"chinese_breaks_between_characters", "zh-cn", "在房间里找到钥匙", 90, 2, false, false, ""},
    {"korean_wraps_at_spaces", "ko", "열쇠를 찾으세요", 90, 2, false, false, ""},
    {"korean_word_is_not_split_where_it_fits", "ko", "찾으세요 열쇠를", 90, 2, false, false, ""},
    {"korean_word_too_wide", "ko", "열쇠를찾으세요문을여세요", 90, 3, true, true, ""},
    {"no_glyph", "en", "key \ue000\ue000", 200, 1, false, false, "\ue000"},
};

class TextFitTest : public TextTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTest, LaysOutAsDrawingDoes) {
  const FitCase& c = GetParam();
  engine::Text* t = MakeText({0, 0, c.width, 60}, c.text, 20);
  t->SetLanguage(c.language);
  // The same line counts are expected at both scales: where a text breaks must not depend on the
  // screen's resolution.
  for (const float ppu : {1.0f, 0.7f}) {
    const engine::TextFit fit = t->Fit({c.width, 60}, ppu);
    EXPECT_EQ(fit.lines, c.lines) << ppu;
    EXPECT_EQ(fit.splitWord, c.splitWord) << ppu;
    EXPECT_EQ(fit.overflows, c.overflows) << ppu;
    // Holds for the split words too: broken into pieces, they may need at most one unit more than
    // the box, 91 for a width of 90.
    EXPECT_LE(fit.needed.x, c.width + 1) << ppu;
    std::string missing;
    // Any other character becomes "?", so one reported by mistake spoils the comparison instead of
    // going unseen.
    for (char32_t ch : fit.missing) missing += ch == 0xE000 ? "\ue000" : "?";
    EXPECT_EQ(missing, c.missing);
  }
  Frames(1);
  EXPECT_EQ(t->lineCount(), std::min(c.lines, 2));  // what is drawn: the lines that fit
}

INSTANTIATE_TEST_SUITE_P(Cases, TextFitTest, ::testing::ValuesIn(kFits),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TextTest, BestFitDrawsAtTheLargestSizeThatFitsTheBox) {
  const char* text = "Look under the lamp, then behind the clock";
  engine::Text* t = MakeText({0, 0, 200, 60}, text, 30);
  // At a fixed 30 the text must overflow, or the best fit below would have nothing to shrink; it
  // is also why the size found must be under 30.
  EXPECT_TRUE(t->Fit({200, 60}, 1).overflows);
  t->SetBestFit(true, 8, 30);
  for (const float ppu : {1.0f, 0.7f}) {
    const engine::TextFit fit = t->Fit({200, 60}, ppu);
    EXPECT_FALSE(fit.overflows) << ppu;
    EXPECT_GE(fit.fontSize, 8);
    EXPECT_LT(fit.fontSize, 30);
    // Shows that the size found is the largest: were it 17, a search capped at 18 would have to
    // settle on 17 again.
    t->SetBestFit(true, 8, fit.fontSize + 1);  // one size larger does not fit
    EXPECT_EQ(t->Fit({200, 60}, ppu).fontSize, fit.fontSize) << ppu;
    // Puts the full range back, or the next scale would search only up to the size found at this
    // one.
    t->SetBestFit(true, 8, 30);
  }
  Frames(1);
  EXPECT_EQ(t->lineCount(), t->Fit({200, 60}, 1).lines);  // every line is drawn
  t->SetBestFit(true, 8, 12);                             // a short text keeps the largest size
  t->SetText("Key");
  EXPECT_EQ(t->Fit({200, 60}, 1).fontSize, 12);
  t->SetBestFit(true, 40, 60);  // nothing fits: the smallest, reported
  t->SetText(text);
  const engine::TextFit none = t->Fit({200, 60}, 1);
  EXPECT_EQ(none.fontSize, 40);
  EXPECT_TRUE(none.overflows);
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
  // A box 40 high has room for one line at size 20, so the other lines are dropped until vertical
  // overflow is allowed.
  engine::Text* t = MakeText({10, 200, 120, 40}, "one two three four five six", 20);
  Frames(1);
  EXPECT_EQ(t->lineCount(), 1);
  t->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  Frames(1);
  EXPECT_GE(t->lineCount(), 3);
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    engine::TextAnchor anchor;
    // The rectangle's own edges, 20 and 20 + 280 = 300; the ink may start or end up to 4 pixels
    // inside them.
    int expectLeft, expectRight;  // -1: do not check
    bool top, bottom;
  } cases[] = {{engine::TextAnchor::UpperLeft, 20, -1, true, false},
               {engine::TextAnchor::MiddleCenter, -1, -1, false, false},
               {engine::TextAnchor::LowerRight, -1, 300, false, true}};
  engine::Text* t = MakeText({20, 100, 280, 200}, "MMM", 30);
  for (const Case& c : cases) {
    t->SetAlignment(c.anchor);
    Frames(1);
    const Ink ink = InkIn({0, 0, uitest::kWidth, uitest::kHeight});
    ASSERT_GT(ink.count, 0);
    if (c.expectLeft >= 0) {
      EXPECT_LE(ink.x0 - c.expectLeft, 4);
    }
    if (c.expectRight >= 0) {
      EXPECT_LE(c.expectRight - ink.x1, 4);
    }
    const float midX = (ink.x0 + ink.x1) / 2.0f, midY = (ink.y0 + ink.y1) / 2.0f;
    if (c.anchor == engine::TextAnchor::MiddleCenter) {
      EXPECT_NEAR(midX, 160, 3);
      // The rectangle's middle is at (160, 200). Height gets the wider tolerance because capitals
      // have no part below the baseline, so their ink is not centred in the line.
      EXPECT_NEAR(midY, 200, 8);
    }
    if (c.top) {
      // The rectangle runs from y = 100 to 300, so the ink must reach within 30 pixels of its top
      // here, and within 15 of its bottom below.
      EXPECT_GT(ink.y1, 270);
    }
    if (c.bottom) {
      EXPECT_LT(ink.y0, 115);
    }
  }
}

TEST_F(TextTest, PreferredSizesGrowWithTheText) {
  engine::Text* t = MakeText({0, 0, 100, 100}, "", 20);
  EXPECT_EQ(t->preferredWidth(), 0);
  t->SetText("key");
  const float shortWidth = t->preferredWidth();
  t->SetText("key key key");
  // Three words and two spaces must be wider than two words, so the spaces count towards the
  // width.
  EXPECT_GT(t->preferredWidth(), 2 * shortWidth);
  const float oneLine = t->preferredHeight();
  t->SetText("key key key key key key key key");  // wraps in 100 units
  // A second line makes the height about double, so 1.5 lies between one line and two.
  EXPECT_GT(t->preferredHeight(), 1.5f * oneLine);
}

TEST_F(TextTest, IdenticalLabelsShareOneTexture) {
  engine::Text* a = MakeText({0, 0, 150, 40}, "Play");
  engine::Text* b = MakeText({0, 100, 150, 40}, "Play");
  Frames(1);
  ASSERT_NE(a->mainTexture(), nullptr);
  EXPECT_EQ(a->mainTexture(), b->mainTexture());
  // Kept only to compare addresses: the same pointer after two more frames means that the texture
  // was not replaced.
  const engine::Texture* before = a->mainTexture();
  Frames(2);
  EXPECT_EQ(a->mainTexture(), before);  // not redrawn while nothing changes
  a->SetText("Stop");
  Frames(1);
  // Only `a` changed, so `b` must keep the "Play" texture while `a` moves to another one.
  EXPECT_NE(a->mainTexture(), b->mainTexture());
}

TEST_F(TextTest, TextIsRasterisedAtScreenResolutionUnderCanvasScaling) {
  engine::Text* t = MakeText({0, 0, 150, 100}, "H", 20);
  Frames(1);
  // Last row less first row, one under the height in pixels; the scaled height below is taken the
  // same way, so the two can be compared.
  const int h1 =
      InkIn({0, 0, uitest::kWidth, uitest::kHeight}).y1 - InkIn({0, 0, uitest::kWidth, uitest::kHeight}).y0;
  auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->m_scaleFactor = 2;  // constant pixel size, twice as large
  Frames(1);
  const Ink ink = InkIn({0, 0, uitest::kWidth, uitest::kHeight});
  EXPECT_NEAR(static_cast<float>(ink.y1 - ink.y0) / static_cast<float>(h1), 2.0f, 0.25f);
  (void)t;
}

}  // namespace
