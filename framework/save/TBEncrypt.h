#pragma once
// XXTEA (Corrected Block TEA) over whole byte arrays, with a length word
// appended before encipherment so any byte length survives a round trip.
// Output is little-endian 32-bit words: 4 * (ceil(L / 4) + 1) bytes for L
// input bytes. Keys are cut or zero-padded to 16 bytes. Text is UTF-8 bytes
// as stored in std::string. Interoperates with XXTEA libraries that use the
// same length-word scheme.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tamber {

class TBEncrypt {
 public:
  using Bytes = std::vector<uint8_t>;
  using ByteView = std::span<const uint8_t>;

  static constexpr uint32_t delta = 0x9E3779B9u;

  // Empty data is returned unchanged.
  static Bytes Encrypt(ByteView data, ByteView key);
  static Bytes Encrypt(std::string_view data, ByteView key);
  static Bytes Encrypt(ByteView data, std::string_view key);
  static Bytes Encrypt(std::string_view data, std::string_view key);

  static std::string EncryptToBase64String(ByteView data, ByteView key);
  static std::string EncryptToBase64String(std::string_view data, ByteView key);
  static std::string EncryptToBase64String(ByteView data, std::string_view key);
  static std::string EncryptToBase64String(std::string_view data, std::string_view key);

  // Nullopt when the length word is out of range (wrong key, damaged or
  // truncated data). Empty data is returned unchanged.
  static std::optional<Bytes> Decrypt(ByteView data, ByteView key);
  static std::optional<Bytes> Decrypt(ByteView data, std::string_view key);

  // Nullopt also when the text is not valid Base64.
  static std::optional<Bytes> DecryptBase64String(std::string_view data, ByteView key);
  static std::optional<Bytes> DecryptBase64String(std::string_view data, std::string_view key);

  static std::optional<std::string> DecryptToString(ByteView data, ByteView key);
  static std::optional<std::string> DecryptToString(ByteView data, std::string_view key);

  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, ByteView key);
  static std::optional<std::string> DecryptBase64StringToString(std::string_view data, std::string_view key);

  // Word packing: byte i goes to bits 8 * (i % 4) of word i / 4; with
  // includeLength one more word holds the byte count.
  static std::vector<uint32_t> ToUInt32Array(ByteView data, bool includeLength);
  // With includeLength the last word is the byte count, checked against the
  // word count; nullopt when it does not fit.
  static std::optional<Bytes> ToByteArray(std::span<const uint32_t> words, bool includeLength);
  // 16 bytes: shorter keys padded with zeros, longer keys cut.
  static Bytes FixKey(ByteView key);

  // Standard Base64 with '=' padding, no line breaks.
  static std::string ToBase64(ByteView data);
  static std::optional<Bytes> FromBase64(std::string_view text);

  // The block cipher in place; a single word is left unchanged.
  static void EncryptWords(std::span<uint32_t> v, const uint32_t k[4]);
  static void DecryptWords(std::span<uint32_t> v, const uint32_t k[4]);

  static ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }
};

}  // namespace Tamber
