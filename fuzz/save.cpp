// The save chain: Base64 text or raw file bytes, deciphered with XXTEA, read
// as JSON into the player's progress. Random bytes rarely decipher to text,
// so the JSON reading also gets the input itself. Whatever reads must write
// back to the same values, and enciphering must round-trip any bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/save/TBEncrypt.h"
#include "fuzz/FuzzSupport.h"
#include "lockwise/progress/UserDataJson.h"

namespace {

// The default package identifier, which keys the store.
constexpr std::string_view kKey = "com.tamber.lockwise";

void ReadSave(std::string_view text) {
  engine::Result<lockwise::UserData> data = lockwise::UserDataFromJson(text);
  if (!data.ok()) return;
  const std::string written = lockwise::UserDataToJson(*data);
  engine::Result<lockwise::UserData> again = lockwise::UserDataFromJson(written);
  FUZZ_CHECK(again.ok());
  FUZZ_CHECK(*again == *data);
  FUZZ_CHECK(lockwise::UserDataToJson(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Tamber::TBEncrypt;
  fuzzsupport::Prepare();
  const std::string_view text = fuzzsupport::AsText(data, size);
  const TBEncrypt::ByteView bytes(data, size);

  if (std::optional<std::string> plain = TBEncrypt::DecryptBase64StringToString(text, kKey)) ReadSave(*plain);
  if (std::optional<std::string> plain = TBEncrypt::DecryptToString(bytes, kKey)) ReadSave(*plain);
  ReadSave(text);

  const TBEncrypt::Bytes sealed = TBEncrypt::Encrypt(bytes, kKey);
  std::optional<TBEncrypt::Bytes> opened = TBEncrypt::Decrypt(sealed, kKey);
  FUZZ_CHECK(opened && std::equal(opened->begin(), opened->end(), bytes.begin(), bytes.end()));
  std::optional<TBEncrypt::Bytes> decoded = TBEncrypt::FromBase64(TBEncrypt::ToBase64(bytes));
  FUZZ_CHECK(decoded && std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end()));
  return 0;
}
