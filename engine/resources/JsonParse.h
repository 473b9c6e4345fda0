#pragma once
// JSON parsing for asset loaders, with errors that name the file and give the
// parser's line and column. Includes nlohmann/json: for .cpp files only.

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Status.h"

namespace engine {

Result<nlohmann::json> ParseJson(std::string_view text, std::string_view fileName);

}  // namespace engine
