#pragma once
// UTF-8 <-> UTF-16 for Java strings. Invalid input (bad UTF-8 bytes, lone
// surrogates) becomes U+FFFD instead of failing.

#include <string>
#include <string_view>

namespace engine::java {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine::java
