#include <gtest/gtest.h>

#include "engine/java/Utf16.h"

namespace {

using engine::java::Utf16ToUtf8;
using engine::java::Utf8ToUtf16;

TEST(Utf16, RoundTripsEveryPlane) {
  // ASCII, Latin, CJK (BMP), an emoji outside the BMP, and an embedded NUL.
  const std::string texts[] = {"plain", "h\xC3\xA9llo", "\xE8\xA7\xA3\xE9\x94\x81\xE5\x85\xB3\xE5\x8D\xA1 s1",
                               "\xF0\x9F\x98\x80", std::string("a\0b", 3)};
  for (const std::string& t : texts) EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(t)), t);
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);  // a surrogate pair
}

TEST(Utf16, InvalidInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"\xFF", u"\uFFFD"},                      // not a lead byte
      {"a\xC3", u"a\uFFFD"},                    // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},       // bad continuation
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  const char16_t lone[] = {u'x', 0xD800, u'y', 0xDC00};
  EXPECT_EQ(Utf16ToUtf8(std::u16string_view(lone, 4)), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace
