#pragma once
// Support tools for save files outside the game: decipher a save to its JSON
// text, and write a JSON text as a save. Used by `lockwise save`.

#include <string>

#include "engine/core/Status.h"

namespace lockwise {

struct DecodedSave {
  std::string json;
  std::string shapeProblem;  // empty when the game would load it
};

// Reads and deciphers `file`; an error when it cannot be read, does not
// decipher under `key`, or is not JSON.
engine::Result<DecodedSave> DecodeSaveFile(const std::string& file, const std::string& key);

// Writes the text of `jsonFile` enciphered under `key` to `outFile` (through
// a temporary file beside it). Unless `anyText`, the text must be a save the
// game loads.
engine::Status EncodeSaveFile(const std::string& jsonFile, const std::string& outFile, const std::string& key,
                              bool anyText);

}  // namespace lockwise
