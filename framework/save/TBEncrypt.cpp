/*
 * Enciphers bytes or text with XXTEA under a 16-byte key, and converts the result to and from
 * Base64. Encryption pads the data with zeros to whole little-endian words, appends the byte count
 * as a last word and enciphers everything in place. Decryption reverses this and uses the count
 * both to cut the padding and to reject input that does not fit it. The text and Base64 overloads
 * all end in the byte versions of Encrypt and Decrypt. Rejected input gives nullopt, empty input
 * gives empty output, and nothing is kept between calls.
 */
#include "framework/save/TBEncrypt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Tamber {
namespace {

using Bytes = TBEncrypt::Bytes;
using ByteView = TBEncrypt::ByteView;

// The mixing function; `kp` is the key word of position p, k[(p & 3) ^ e].
inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t kp) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (kp ^ z));
}

// Little-endian word i of a byte buffer.
inline uint32_t LoadWord(const uint8_t* bytes, size_t i) {
  uint32_t w;
  // The copy allows any alignment of the buffer, and the swap below gives big-endian machines the
  // same words. The index counts words, so i = 2 reads bytes 8 to 11.
  std::memcpy(&w, bytes + 4 * i, 4);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
  return w;
}
inline void StoreWord(uint8_t* bytes, size_t i, uint32_t w) {
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
  std::memcpy(bytes + 4 * i, &w, 4);
}

// The words of the cipher: a word array, or the little-endian words of a
// byte buffer enciphered in place (no packing into a second buffer).
struct WordArray {
  uint32_t* w;
  uint32_t operator()(size_t i) const { return w[i]; }
  void Set(size_t i, uint32_t x) const { w[i] = x; }
};
// Like WordArray it holds only a pointer, so passing it by value still changes the caller's
// buffer.
struct LittleEndianBytes {
  uint8_t* b;
  uint32_t operator()(size_t i) const { return LoadWord(b, i); }
  void Set(size_t i, uint32_t x) const { StoreWord(b, i, x); }
};

// XXTEA over words 0..n of v. Each round's inner loop runs four words at a
// time with the round's key words in registers (position p uses key word
// (p & 3) ^ e); the key is copied so that stores into v cannot be taken to
// change it.
template <class Words>
void EncryptBlock(Words v, size_t n, const uint32_t key[4]) {
  const uint32_t k[4] = {key[0], key[1], key[2], key[3]};
  // n is the last index, so n + 1 is the word count, which must be at least 2. Short blocks get
  // more rounds: 2 words take 6 + 26 = 32, and from 53 words on it is 6.
  uint32_t q = 6 + 52 / static_cast<uint32_t>(n + 1);
  // z is the word before the current one. The block is treated as a ring, so word 0 starts with
  // the last word as its neighbour.
  uint32_t sum = 0, z = v(n);
  while (q-- > 0) {
    sum += TBEncrypt::delta;
    const uint32_t e = (sum >> 2) & 3;
    const uint32_t k0 = k[e], k1 = k[1 ^ e], k2 = k[2 ^ e], k3 = k[3 ^ e];
    uint32_t x = v(0);  // word p, read ahead
    size_t p = 0;
    // Mixes word p with its old right neighbour and its already changed left one, then moves on.
    // The neighbour just read becomes the next x, which saves loading it again.
    auto step = [&](uint32_t kp) {
      const uint32_t y = v(p + 1);
      z = x + Mx(sum, y, z, kp);
      v.Set(p++, z);
      x = y;
    };
    // p is a multiple of 4 here, so the four steps use k0 to k3 in order. The last of them reads
    // at most v(n).
    while (p + 4 <= n) {
      step(k0);
      step(k1);
      step(k2);
      step(k3);
    }
    while (p < n) step(k[(p & 3) ^ e]);
    // The last word's right neighbour is word 0, which this round has already changed.
    // DecryptBlock relies on that order.
    z = x + Mx(sum, v(0), z, k[(p & 3) ^ e]);
    v.Set(n, z);
  }
}

template <class Words>
void DecryptBlock(Words v, size_t n, const uint32_t key[4]) {
  const uint32_t k[4] = {key[0], key[1], key[2], key[3]};
  const uint32_t q = 6 + 52 / static_cast<uint32_t>(n + 1);
  // Starts from the sum of the last encryption round, as multiplying wraps just like the repeated
  // additions do. Rounds are then undone backwards until sum is zero again.
  uint32_t sum = q * TBEncrypt::delta, y = v(0);
  while (sum != 0) {
    const uint32_t e = (sum >> 2) & 3;
    const uint32_t k0 = k[e], k1 = k[1 ^ e], k2 = k[2 ^ e], k3 = k[3 ^ e];
    uint32_t x = v(n);  // word p, read ahead
    size_t p = n;
    // Undoes one encryption step. Going from the top down, the right neighbour y is already
    // restored and the left one is still enciphered, just as they were when word p was written.
    auto step = [&](uint32_t kp) {
      const uint32_t z = v(p - 1);
      y = x - Mx(sum, y, z, kp);
      v.Set(p--, y);
      x = z;
    };
    // Down to a position of the form 4m + 3, then four at a time while all
    // four stay above 0.
    while (p > 0 && (p & 3) != 3) step(k[(p & 3) ^ e]);
    // With n = 9, positions 9 and 8 are done singly, then 7 to 4 here, and 3 to 1 singly below.
    // Starting this loop at 3 would reach position 0 and read before the buffer.
    while (p >= 7) {
      step(k3);
      step(k2);
      step(k1);
      step(k0);
    }
    while (p > 0) step(k[(p & 3) ^ e]);
    // Word 0 comes last because its left neighbour is word n, which must be restored first. Its
    // key word is k[e], since p is 0.
    y = x - Mx(sum, y, v(n), k[e]);
    v.Set(0, y);
    sum -= TBEncrypt::delta;
  }
}

std::array<uint32_t, 4> KeyWords(ByteView key) {
  const Bytes fixed = TBEncrypt::FixKey(key);
  const uint8_t* b = fixed.data();
  return {LoadWord(b, 0), LoadWord(b, 1), LoadWord(b, 2), LoadWord(b, 3)};
}

// The byte count held by the length word `m` of `words` words; nullopt when
// it does not fit them.
std::optional<size_t> CheckedLength(uint32_t m, size_t words) {
  const long long w = static_cast<long long>(words);
  const long long length = static_cast<int32_t>(m);
  // The count includes the length word, so 3 words hold 2 of data and accept only 5 to 8 bytes. A
  // value with the top bit set turns negative and is refused. This is how Decrypt notices a result
  // that makes no sense, for example after a wrong key.
  if (length < 4 * w - 7 || length > 4 * w - 4 || length < 0) return std::nullopt;
  return static_cast<size_t>(length);
}

// Bytes are copied as they are, zeros included, with no check of the text encoding.
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::vector<uint32_t> TBEncrypt::ToUInt32Array(ByteView data, bool includeLength) {
  const size_t length = data.size();
  const size_t n = (length + 3) / 4;
  std::vector<uint32_t> v(includeLength ? n + 1 : n, 0u);
  for (size_t i = 0; i < length / 4; ++i) v[i] = LoadWord(data.data(), i);
  // The last partial word is filled from its low byte up, leaving the rest zero. Bytes 1, 2, 3, 4,
  // 5 become 0x04030201 and 0x00000005, followed by the length word 5 if asked for.
  for (size_t i = length / 4 * 4; i < length; ++i) v[i / 4] |= uint32_t(data[i]) << (8 * (i % 4));
  if (includeLength) v[n] = static_cast<uint32_t>(length);
  return v;
}

std::optional<Bytes> TBEncrypt::ToByteArray(std::span<const uint32_t> words, bool includeLength) {
  size_t n = 4 * words.size();
  if (includeLength) {
    if (words.empty()) return std::nullopt;
    // Without the length word all bytes are returned, padding included; with it, the last word
    // must pass the range check.
    const std::optional<size_t> length = CheckedLength(words.back(), words.size());
    if (!length) return std::nullopt;
    n = *length;
  }
  Bytes out(n);
  for (size_t i = 0; i < n / 4; ++i) StoreWord(out.data(), i, words[i]);
  for (size_t i = n / 4 * 4; i < n; ++i) out[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return out;
}

// A longer key is cut to its first 16 bytes and a shorter one is filled up with zeros, so KeyWords
// can always load four words.
Bytes TBEncrypt::FixKey(ByteView key) {
  Bytes fixed(16, 0);
  std::copy_n(key.begin(), std::min<size_t>(key.size(), 16), fixed.begin());
  return fixed;
}

void TBEncrypt::EncryptWords(std::span<uint32_t> v, const uint32_t k[4]) {
  // The cipher needs two words, so a shorter span is left unchanged.
  if (v.size() >= 2) EncryptBlock(WordArray{v.data()}, v.size() - 1, k);
}

void TBEncrypt::DecryptWords(std::span<uint32_t> v, const uint32_t k[4]) {
  if (v.size() >= 2) DecryptBlock(WordArray{v.data()}, v.size() - 1, k);
}

// The output buffer is the input, padded to whole words and followed by the
// length word, enciphered in place.
Bytes TBEncrypt::Encrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes(data.begin(), data.end());
  // Index of the length word. Five bytes give n = 2 and a 12-byte result: two data words, the
  // second padded with zeros, and the count 5.
  const size_t n = (data.size() + 3) / 4;
  Bytes out;
  out.reserve(4 * (n + 1));
  out.assign(data.begin(), data.end());
  out.resize(4 * (n + 1));
  StoreWord(out.data(), n, static_cast<uint32_t>(data.size()));
  const std::array<uint32_t, 4> k = KeyWords(key);
  EncryptBlock(LittleEndianBytes{out.data()}, n, k.data());
  return out;
}
Bytes TBEncrypt::Encrypt(std::string_view data, ByteView key) { return Encrypt(AsBytes(data), key); }
Bytes TBEncrypt::Encrypt(ByteView data, std::string_view key) { return Encrypt(data, AsBytes(key)); }
Bytes TBEncrypt::Encrypt(std::string_view data, std::string_view key) {
  return Encrypt(AsBytes(data), AsBytes(key));
}

std::string TBEncrypt::EncryptToBase64String(ByteView data, ByteView key) {
  return ToBase64(Encrypt(data, key));
}
std::string TBEncrypt::EncryptToBase64String(std::string_view data, ByteView key) {
  return ToBase64(Encrypt(data, key));
}
std::string TBEncrypt::EncryptToBase64String(ByteView data, std::string_view key) {
  return ToBase64(Encrypt(data, key));
}
std::string TBEncrypt::EncryptToBase64String(std::string_view data, std::string_view key) {
  return ToBase64(Encrypt(data, key));
}

// Deciphered in a copy of the input padded to whole words, then cut to the
// length word's count.
std::optional<Bytes> TBEncrypt::Decrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes();
  const size_t words = (data.size() + 3) / 4;
  Bytes out;
  out.reserve(4 * words);
  out.assign(data.begin(), data.end());
  out.resize(4 * words);
  const std::array<uint32_t, 4> k = KeyWords(key);
  // A single word is not deciphered and is read directly as the length. Only zero passes the check
  // then, which gives an empty result.
  if (words >= 2) DecryptBlock(LittleEndianBytes{out.data()}, words - 1, k.data());
  const std::optional<size_t> length = CheckedLength(LoadWord(out.data(), words - 1), words);
  if (!length) return std::nullopt;
  out.resize(*length);
  return out;
}
std::optional<Bytes> TBEncrypt::Decrypt(ByteView data, std::string_view key) {
  return Decrypt(data, AsBytes(key));
}

std::optional<Bytes> TBEncrypt::DecryptBase64String(std::string_view data, ByteView key) {
  std::optional<Bytes> raw = FromBase64(data);
  if (!raw) return std::nullopt;
  return Decrypt(*raw, key);
}
std::optional<Bytes> TBEncrypt::DecryptBase64String(std::string_view data, std::string_view key) {
  return DecryptBase64String(data, AsBytes(key));
}

std::optional<std::string> TBEncrypt::DecryptToString(ByteView data, ByteView key) {
  std::optional<Bytes> plain = Decrypt(data, key);
  if (!plain) return std::nullopt;
  return AsText(*plain);
}
std::optional<std::string> TBEncrypt::DecryptToString(ByteView data, std::string_view key) {
  return DecryptToString(data, AsBytes(key));
}

std::optional<std::string> TBEncrypt::DecryptBase64StringToString(std::string_view data, ByteView key) {
  std::optional<Bytes> plain = DecryptBase64String(data, key);
  if (!plain) return std::nullopt;
  return AsText(*plain);
}
std::optional<std::string> TBEncrypt::DecryptBase64StringToString(std::string_view data,
                                                                  std::string_view key) {
  return DecryptBase64StringToString(data, AsBytes(key));
}

std::string TBEncrypt::ToBase64(ByteView data) {
  std::string out;
  // Each started group of 3 bytes takes 4 characters, so 4 bytes need 8.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t t = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
    out += kAlphabet[t >> 18];
    out += kAlphabet[(t >> 12) & 63];
    out += kAlphabet[(t >> 6) & 63];
    out += kAlphabet[t & 63];
  }
  // One byte left over gives two characters and "==", two bytes give three and "=". For instance
  // "M" becomes "TQ==" and "Ma" becomes "TWE=".
  if (const size_t rest = data.size() - i; rest > 0) {
    uint32_t t = uint32_t(data[i]) << 16;
    if (rest == 2) t |= uint32_t(data[i + 1]) << 8;
    out += kAlphabet[t >> 18];
    out += kAlphabet[(t >> 12) & 63];
    out += rest == 2 ? kAlphabet[(t >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<Bytes> TBEncrypt::FromBase64(std::string_view text) {
  // Padding is required, and line breaks or spaces are not skipped: they fail here or at the
  // character lookup.
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      const char c = text[i + j];
      // Padding counts only in the last two places of the final group. Anywhere else '=' has no
      // value in Base64Value and the text is refused.
      if (c == '=' && last && j >= 2) {
        v[j] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return std::nullopt;  // data after padding
      v[j] = Base64Value(c);
      if (v[j] < 0) return std::nullopt;
    }
    const uint32_t t = uint32_t(v[0]) << 18 | uint32_t(v[1]) << 12 | uint32_t(v[2]) << 6 | v[3];
    out.push_back(static_cast<uint8_t>(t >> 16));
    // Each padding character drops one output byte. "TQ==" gives t = 0x4D0000 with pad 2, so only
    // 0x4D is written.
    if (pad < 2) out.push_back(static_cast<uint8_t>(t >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(t));
  }
  return out;
}

}  // namespace Tamber
