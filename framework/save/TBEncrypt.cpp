#include "framework/save/TBEncrypt.h"

#include <algorithm>
#include <array>

namespace Tamber {
namespace {

using Bytes = TBEncrypt::Bytes;
using ByteView = TBEncrypt::ByteView;

inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const uint32_t* k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

std::array<uint32_t, 4> KeyWords(ByteView key) {
  const Bytes fixed = TBEncrypt::FixKey(key);
  const std::vector<uint32_t> w = TBEncrypt::ToUInt32Array(fixed, false);
  return {w[0], w[1], w[2], w[3]};
}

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
  size_t i = 0;
  for (; i + 4 <= length; i += 4)
    v[i / 4] = uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 |
               uint32_t(data[i + 3]) << 24;
  for (; i < length; ++i) v[i / 4] |= uint32_t(data[i]) << (8 * (i % 4));
  if (includeLength) v[n] = static_cast<uint32_t>(length);
  return v;
}

std::optional<Bytes> TBEncrypt::ToByteArray(std::span<const uint32_t> words, bool includeLength) {
  const long long w = static_cast<long long>(words.size());
  long long n = 4 * w;
  if (includeLength) {
    if (w == 0) return std::nullopt;
    const long long m = static_cast<int32_t>(words[words.size() - 1]);
    if (m < 4 * w - 7 || m > 4 * w - 4 || m < 0) return std::nullopt;
    n = m;
  }
  Bytes out(static_cast<size_t>(n));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
  return out;
}

Bytes TBEncrypt::FixKey(ByteView key) {
  Bytes fixed(16, 0);
  std::copy_n(key.begin(), std::min<size_t>(key.size(), 16), fixed.begin());
  return fixed;
}

void TBEncrypt::EncryptWords(std::span<uint32_t> v, const uint32_t k[4]) {
  if (v.size() < 2) return;
  const size_t n = v.size() - 1;
  uint32_t q = 6 + 52 / static_cast<uint32_t>(n + 1);
  uint32_t sum = 0, y, z = v[n];
  while (q-- > 0) {
    sum += delta;
    const uint32_t e = (sum >> 2) & 3;
    size_t p = 0;
    for (; p < n; ++p) {
      y = v[p + 1];
      z = v[p] += Mx(sum, y, z, p, e, k);
    }
    y = v[0];
    z = v[n] += Mx(sum, y, z, p, e, k);
  }
}

void TBEncrypt::DecryptWords(std::span<uint32_t> v, const uint32_t k[4]) {
  if (v.size() < 2) return;
  const size_t n = v.size() - 1;
  const uint32_t q = 6 + 52 / static_cast<uint32_t>(n + 1);
  uint32_t sum = q * delta, y = v[0], z;
  while (sum != 0) {
    const uint32_t e = (sum >> 2) & 3;
    size_t p = n;
    for (; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= Mx(sum, y, z, p, e, k);
    }
    z = v[n];
    y = v[0] -= Mx(sum, y, z, p, e, k);
    sum -= delta;
  }
}

Bytes TBEncrypt::Encrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes(data.begin(), data.end());
  std::vector<uint32_t> v = ToUInt32Array(data, true);
  const std::array<uint32_t, 4> k = KeyWords(key);
  EncryptWords(v, k.data());
  return *ToByteArray(v, false);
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

std::optional<Bytes> TBEncrypt::Decrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes();
  std::vector<uint32_t> v = ToUInt32Array(data, false);
  const std::array<uint32_t, 4> k = KeyWords(key);
  DecryptWords(v, k.data());
  return ToByteArray(v, true);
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

std::optional<std::string> TBEncrypt::DecryptBase64StringToString(std::string_view data,
                                                                  ByteView key) {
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
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t t = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
    out += kAlphabet[t >> 18];
    out += kAlphabet[(t >> 12) & 63];
    out += kAlphabet[(t >> 6) & 63];
    out += kAlphabet[t & 63];
  }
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
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int v[4];
    int pad = 0;
    for (int j = 0; j < 4; ++j) {
      const char c = text[i + j];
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
    if (pad < 2) out.push_back(static_cast<uint8_t>(t >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(t));
  }
  return out;
}

}  // namespace Tamber
