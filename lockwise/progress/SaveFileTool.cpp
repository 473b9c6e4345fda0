#include "lockwise/progress/SaveFileTool.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/TBEncrypt.h"
#include "lockwise/progress/UserDataJson.h"

namespace lockwise {
namespace {

engine::Result<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return engine::Status::Error("cannot open \"" + file + "\"");
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return engine::Status::Error("cannot read \"" + file + "\"");
  return data;
}

}  // namespace

engine::Result<DecodedSave> DecodeSaveFile(const std::string& file, const std::string& key) {
  engine::Result<std::string> bytes = ReadWhole(file);
  if (!bytes.ok()) return bytes.status();
  if (bytes->empty()) return engine::Status::Error("\"" + file + "\" is empty");
  std::optional<std::string> text =
      Tamber::TBEncrypt::DecryptToString(Tamber::TBEncrypt::AsBytes(*bytes), key);
  if (!text)
    return engine::Status::Error("\"" + file +
                                 "\" does not decipher with this key (wrong key, damaged or "
                                 "truncated)");
  if (!nlohmann::json::accept(*text))
    return engine::Status::Error("\"" + file + "\" deciphers, but the result is not JSON");
  DecodedSave out;
  out.json = std::move(*text);
  if (engine::Result<UserData> data = UserDataFromJson(out.json); !data.ok())
    out.shapeProblem = data.message();
  return out;
}

engine::Status EncodeSaveFile(const std::string& jsonFile, const std::string& outFile,
                              const std::string& key, bool anyText) {
  engine::Result<std::string> text = ReadWhole(jsonFile);
  if (!text.ok()) return text.status();
  if (!anyText)
    if (engine::Result<UserData> data = UserDataFromJson(*text); !data.ok())
      return engine::Status::Error("\"" + jsonFile + "\" is not a save the game loads: " +
                                   data.message());
  const std::vector<uint8_t> bytes = Tamber::TBEncrypt::Encrypt(*text, key);
  const std::string temp = outFile + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return engine::Status::Error("cannot create \"" + temp + "\"");
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
