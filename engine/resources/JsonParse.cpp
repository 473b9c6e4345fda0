#include "engine/resources/JsonParse.h"

#include <string>

namespace engine {

Result<nlohmann::json> ParseJson(std::string_view text, std::string_view fileName) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors and numbers out of range alike. what() starts with
    // "[json.exception.parse_error.101] "; the rest says where.
    std::string why = e.what();
    if (const size_t end = why.find("] ");
        why.rfind("[json.exception.", 0) == 0 && end != std::string::npos) {
      why.erase(0, end + 2);
    }
    return Status::Error(std::string(fileName) + ": " + why);
  }
}

}  // namespace engine
