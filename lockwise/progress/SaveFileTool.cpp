/*
 * Converts save files to JSON text and back with TBEncrypt and the UserDataFromJson reader.
 * Decoding reads, deciphers and parses in turn and stops with an error at the first step that
 * fails; encoding checks the text, enciphers it and puts the finished file in place by a rename.
 */
#include "lockwise/progress/SaveFileTool.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/platform/RegularFile.h"
#include "engine/resources/JsonParse.h"
#include "framework/save/TBEncrypt.h"
#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

engine::Result<std::string> ReadWhole(const std::string& file) {
  engine::Result<std::vector<uint8_t>> bytes = engine::ReadRegularFile(file);
  if (!bytes.ok()) return bytes.status();
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

engine::Result<DecodedSave> DecodeSaveFile(const std::string& file, const std::string& key) {
  engine::Result<std::string> bytes = ReadWhole(file);
  if (!bytes.ok()) return bytes.status();
  // Tested apart so that an empty file is not described as a wrong key.
  if (bytes->empty()) return engine::Status::Error("\"" + file + "\" is empty");
  std::optional<std::string> text =
      Tamber::TBEncrypt::DecryptToString(Tamber::TBEncrypt::AsBytes(*bytes), key);
  if (!text)
    return engine::Status::Error("\"" + file +
                                 "\" does not decipher with this key (wrong key, damaged or "
                                 "truncated)");
  // Parsed only as a test; the result is dropped and out.json keeps the text exactly as
  // deciphered.
  if (engine::Result<nlohmann::json> j = engine::ParseJson(*text, file); !j.ok())
    return engine::Status::Error("not JSON after deciphering: " + j.message());
  DecodedSave out;
  out.json = std::move(*text);
  // Not an error: the JSON is still returned, with the reason in shapeProblem, so a save the game
  // would refuse can be inspected.
  if (engine::Result<UserData> data = UserDataFromJson(out.json, file); !data.ok())
    out.shapeProblem = data.message();
  return out;
}

engine::Status EncodeSaveFile(const std::string& jsonFile, const std::string& outFile, const std::string& key,
                              bool anyText) {
  engine::Result<std::string> text = ReadWhole(jsonFile);
  if (!text.ok()) return text.status();
  // Runs before any file is created, so a refused text leaves outFile untouched. With anyText not
  // even the JSON syntax is checked.
  if (!anyText)
    if (engine::Result<UserData> data = UserDataFromJson(*text, jsonFile); !data.ok())
      return engine::Status::Error("not a save the game loads: " + data.message());
  const std::vector<uint8_t> bytes = Tamber::TBEncrypt::Encrypt(*text, key);
  const std::string temp = outFile + ".tmp";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return engine::Status::Error("cannot create \"" + temp + "\"");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Forces buffered bytes out so that a full disk shows in the test below; a failure while the
    // destructor closes the file would go unnoticed.
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return engine::Status::Error("cannot write \"" + temp + "\"");
    }
  }
  if (std::rename(temp.c_str(), outFile.c_str()) != 0) {
    std::remove(temp.c_str());
    return engine::Status::Error("cannot write \"" + outFile + "\"");
  }
  return engine::Status::Ok();
}

}  // namespace lockwise
