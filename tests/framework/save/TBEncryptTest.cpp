/*
 * Pins the byte format of TBEncrypt: XXTEA over little-endian words with the data length as a last
 * word, plus its Base64 form. Fixed vectors guard compatibility with other implementations, and
 * seeded random data covers the range of lengths and keys. The failure tests rest on the length
 * word, which is the format's means of noticing a wrong key or damage. Decryption returns an
 * optional, so a rejected input is distinct from an empty result.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "framework/save/TBEncrypt.h"

namespace Tamber {
namespace {

using Bytes = TBEncrypt::Bytes;

// Two digits make one byte, so "c91a" becomes 0xc9, 0x1a. A single digit left at the end is
// ignored.
Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Keeps the low eight bits of each draw. With the fixed seeds used here, a run repeats the same
// data.
Bytes RandomBytes(std::mt19937& rng, size_t n) {
  Bytes b(n);
  for (auto& x : b) x = static_cast<uint8_t>(rng());
  return b;
}

// Produced by an independent XXTEA library that uses the same length-word
// scheme (length appended as a last word, key zero-padded to 16 bytes).
struct KnownAnswer {
  const char* data;
  const char* key;
  const char* base64;
  // The same bytes as base64, so the cipher and the text encoding can fail separately.
  const char* hex;
};
// The keys cover padding (10 characters), an exact fit (16) and cutting (19). The data lengths
// straddle a word: "abcd" gives 8 bytes of output, "abcde" gives 12.
const KnownAnswer kKnownAnswers[] = {
    {"Hello World! 你好，中国🇨🇳！", "1234567890",
     "D4t0rVXUDl3bnWdERhqJmFIanfn/6zAxAY9jD6n9MSMQNoD8TOS4rHHcGuE=",
     "0f8b74ad55d40e5ddb9d6744461a8998521a9df9ffeb3031018f630fa9fd3123103680fc4ce4b8ac71dc1ae1"},
    {"a", "com.tamber.lockwise", "yRqQbOFt3bs=", "c91a906ce16dddbb"},
    {"abcd", "com.tamber.lockwise", "6+hhJRM1rGk=", "ebe861251335ac69"},
    {"abcde", "com.tamber.lockwise", "CDdK6qZMOJWJq5LO", "08374aeaa64c389589ab92ce"},
    {"{\"IsFirst\":true}", "com.tamber.lockwise",
     "2b1grWYWD/XAUSRUK9BfQ1lVX2s=", "d9bd60ad66160ff5c05124542bd05f4359555f6b"},
    {"0123456789abcdef0123456789abcdef", "0123456789abcdef",
     "WXqCSHNmWyXxn3CNl6JQ1FVAxUe9hDwwYJEXyRBuoK4zziM9",
     "597a824873665b25f19f708d97a250d45540c547bd843c30609117c9106ea0ae33ce233d"},
};

// Text and byte arguments must be interchangeable for both data and key, so the overloads are
// compared with the same expected bytes.
TEST(TBEncryptTest, MatchesKnownAnswersInEveryForm) {
  for (const KnownAnswer& k : kKnownAnswers) {
    SCOPED_TRACE(k.data);
    const Bytes expected = FromHex(k.hex);
    const auto keyView = TBEncrypt::AsBytes(k.key);
    const auto dataView = TBEncrypt::AsBytes(k.data);
    const Bytes keyBytes(keyView.begin(), keyView.end());
    const Bytes dataBytes(dataView.begin(), dataView.end());
    EXPECT_EQ(TBEncrypt::Encrypt(std::string_view(k.data), std::string_view(k.key)), expected);
    EXPECT_EQ(TBEncrypt::Encrypt(dataBytes, keyBytes), expected);
    EXPECT_EQ(TBEncrypt::Encrypt(dataBytes, std::string_view(k.key)), expected);
    EXPECT_EQ(TBEncrypt::Encrypt(std::string_view(k.data), keyBytes), expected);
    EXPECT_EQ(TBEncrypt::EncryptToBase64String(std::string_view(k.data), std::string_view(k.key)), k.base64);
    EXPECT_EQ(TBEncrypt::EncryptToBase64String(dataBytes, keyBytes), k.base64);
    // Comparing the optional directly also fails when decryption was refused, since an empty
    // optional equals no value.
    EXPECT_EQ(TBEncrypt::Decrypt(expected, keyBytes), dataBytes);
    EXPECT_EQ(TBEncrypt::DecryptToString(expected, std::string_view(k.key)), k.data);
    EXPECT_EQ(TBEncrypt::DecryptBase64String(k.base64, keyBytes), dataBytes);
    EXPECT_EQ(TBEncrypt::DecryptBase64StringToString(k.base64, std::string_view(k.key)), k.data);
  }
}

TEST(TBEncryptTest, OutputIsOneWordMoreThanTheInputRoundedUpToWords) {
  // Five bytes fill two words and the length adds a third, giving 12. 1001 bytes need 251 words
  // plus one, giving 1008.
  const struct {
    size_t in, out;
  } sizes[] = {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 12}, {8, 12}, {9, 16}, {1000, 1004}, {1001, 1008}};
  for (auto [in, out] : sizes)
    EXPECT_EQ(TBEncrypt::Encrypt(Bytes(in, 'x'), std::string_view("k")).size(), out) << in;
}

TEST(TBEncryptTest, RoundTripsEveryLengthAndKeyLength) {
  std::mt19937 rng(7);
  for (size_t len = 0; len <= 70; ++len) {
    // 15, 16 and 17 surround the key size, and 0 is an empty key.
    for (size_t keyLen : {0u, 1u, 3u, 15u, 16u, 17u, 40u}) {
      const Bytes data = RandomBytes(rng, len);
      const Bytes key = RandomBytes(rng, keyLen);
      const Bytes enc = TBEncrypt::Encrypt(data, key);
      // Empty data encrypts to empty data, so the two would be equal there.
      if (len > 0) {
        EXPECT_NE(enc, data);
      }
      EXPECT_EQ(TBEncrypt::Decrypt(enc, key), data) << len << " " << keyLen;
      EXPECT_EQ(TBEncrypt::DecryptBase64String(TBEncrypt::EncryptToBase64String(data, key), key), data);
    }
  }
}

TEST(TBEncryptTest, KeysAreZeroPaddedOrCutToSixteenBytes) {
  const std::string doc = "{\"Levels\":{}}";
  const Bytes shortKey = {1, 2, 3};
  Bytes padded = shortKey;
  padded.resize(16, 0);
  EXPECT_EQ(TBEncrypt::Encrypt(doc, shortKey), TBEncrypt::Encrypt(doc, padded));
  // The keys differ from the 17th character on, past the part that is used.
  EXPECT_EQ(TBEncrypt::Encrypt(doc, std::string_view("com.tamber.lockwise")),
            TBEncrypt::Encrypt(doc, std::string_view("com.tamber.lockwXYZ")));
  // Here the 16th character differs, the last one that still counts.
  EXPECT_NE(TBEncrypt::Encrypt(doc, std::string_view("com.tamber.lockwise")),
            TBEncrypt::Encrypt(doc, std::string_view("com.tamber.lockXise")));
  EXPECT_EQ(TBEncrypt::FixKey(shortKey), padded);
}

// No length word is added for empty data. Decrypting nothing is a success with an empty value, not
// a refusal.
TEST(TBEncryptTest, EmptyInputStaysEmpty) {
  EXPECT_TRUE(TBEncrypt::Encrypt(Bytes{}, std::string_view("k")).empty());
  EXPECT_EQ(TBEncrypt::Decrypt(Bytes{}, std::string_view("k")), Bytes{});
  EXPECT_EQ(TBEncrypt::EncryptToBase64String(std::string_view(""), std::string_view("k")), "");
  EXPECT_EQ(TBEncrypt::DecryptToString(Bytes{}, std::string_view("k")), "");
}

// The other key differs within its first 16 bytes, so the cut does not make the two equal. Over
// 500 tries the expected number of chance passes is about 2000 / 2^32, or 5 in ten million, and
// the fixed seed makes the outcome repeatable.
TEST(TBEncryptTest, WrongKeyFailsInsteadOfReturningGarbage) {
  std::mt19937 rng(11);
  int accepted = 0;
  for (int i = 0; i < 500; ++i) {
    const Bytes data = RandomBytes(rng, 1 + rng() % 200);
    const Bytes enc = TBEncrypt::Encrypt(data, std::string_view("com.tamber.lockwise"));
    if (TBEncrypt::Decrypt(enc, std::string_view("com.tamber.other"))) ++accepted;
  }
  // The length word passes by chance with probability about 4 / 2^32.
  EXPECT_EQ(accepted, 0);
}

TEST(TBEncryptTest, DamagedOrShortInputFailsTheLengthCheck) {
  // The text has 28 bytes, so seven words plus the length give 32 bytes of cipher.
  const Bytes enc =
      TBEncrypt::Encrypt(std::string_view("{\"IsFirst\":true,\"Levels\":{}}"), std::string_view("key"));
  Bytes flipped = enc;
  // XXTEA mixes the whole block, so one changed bit also scrambles the deciphered length word.
  flipped[enc.size() / 2] ^= 0x10;
  const Bytes truncated(enc.begin(), enc.end() - 4);
  // 29 bytes, which is no whole number of words.
  const Bytes cutMidWord(enc.begin(), enc.end() - 3);
  for (const Bytes* damaged : std::initializer_list<const Bytes*>{&flipped, &truncated, &cutMidWord})
    EXPECT_FALSE(TBEncrypt::Decrypt(*damaged, std::string_view("key")));
  // One to four bytes are a single word, left as it is: empty when zero.
  EXPECT_EQ(TBEncrypt::Decrypt(Bytes{0, 0, 0, 0}, std::string_view("key")), Bytes{});
  EXPECT_EQ(TBEncrypt::Decrypt(Bytes{0}, std::string_view("key")), Bytes{});
  // A single word is taken as a length with no data words before it, so a value other than zero
  // cannot fit.
  for (const Bytes& b : {Bytes{1}, Bytes{0, 7}, Bytes{1, 2, 3}, Bytes{0, 0, 0, 1}})
    EXPECT_FALSE(TBEncrypt::Decrypt(b, std::string_view("key")));
}

TEST(TBEncryptTest, LengthWordMustFitTheWordCount) {
  // Two words: a length of 1..4 fits; 0 and 5 do not, nor a negative one.
  const struct {
    uint32_t length;
    bool fits;
  } cases[] = {{0, false}, {1, true}, {4, true}, {5, false}, {0xFFFFFFFFu, false}};
  for (auto [length, fits] : cases) {
    // The first word is "abcd" in little-endian order; the second is the claimed length, which the
    // flag below tells ToByteArray to check and strip.
    const std::vector<uint32_t> words = {0x64636261u, length};
    const auto bytes = TBEncrypt::ToByteArray(words, true);
    EXPECT_EQ(bytes.has_value(), fits) << length;
    if (fits) {
      EXPECT_EQ(bytes->size(), length);
    }
  }
  // The other direction: the fifth byte is padded with zeros to a word, and the length 5 is
  // appended.
  EXPECT_EQ(TBEncrypt::ToUInt32Array(Bytes{1, 2, 3, 4, 5}, true),
            (std::vector<uint32_t>{0x04030201u, 0x05u, 5u}));
}

TEST(TBEncryptTest, Base64IsStandardAndRejectsMalformedText) {
  EXPECT_EQ(TBEncrypt::ToBase64(Bytes{'f', 'o', 'o', 'b'}), "Zm9vYg==");
  // 0xfb 0xff splits into the values 62, 63 and 60, so this covers both '+' and '/' as well as
  // padding.
  EXPECT_EQ(TBEncrypt::ToBase64(Bytes{0xfb, 0xff}), "+/8=");
  EXPECT_EQ(TBEncrypt::FromBase64("Zm9vYmE="), (Bytes{'f', 'o', 'o', 'b', 'a'}));
  // In turn: a length that is no multiple of four, a character outside the alphabet, padding in
  // the middle, padding in front, data after padding, and a line break.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zm=v", "=m9v", "Zm9vYg=A", "Zm9v\nYg=="})
    EXPECT_FALSE(TBEncrypt::FromBase64(bad)) << bad;
  // Malformed text ends in an empty optional, the same way as a failed decryption.
  EXPECT_FALSE(TBEncrypt::DecryptBase64String("not base64", std::string_view("k")));
}

}  // namespace
}  // namespace Tamber
