/*
 * Turns JSON text into SpriteSettings. ParseSpriteSettings requires an object at the top level,
 * walks its keys and stops at the first bad or unknown one, with an error that names the file and
 * the key. Keys that are absent keep the defaults of SpriteSettings, so an empty object is valid.
 */
#include "engine/resources/SpriteSettings.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/resources/JsonParse.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Rasterising far beyond this only wastes memory; art is drawn near 1x.
constexpr float kMaxScale = 16;

// Gives messages such as: hero.json: "scale" must be a number above 0 and at most 16.
Status KeyError(std::string_view fileName, std::string_view key, std::string_view what) {
  return Status::Error(std::string(fileName) + ": \"" + std::string(key) + "\" " +
                       std::string(what));
}

// The range is checked as double because converting a value beyond float's range is undefined;
// 1e39 is refused here. `out` changes only on success.
bool ReadNumber(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

// The length must match exactly. A failure at a later element leaves earlier ones written, so
// callers read into a scratch array.
template <size_t N>
bool ReadNumbers(const Json& j, std::array<float, N>& out) {
  if (!j.is_array() || j.size() != N) return false;
  for (size_t i = 0; i < N; ++i) {
    if (!ReadNumber(j[i], out[i])) return false;
  }
  return true;
}

}  // namespace

Result<SpriteSettings> ParseSpriteSettings(std::string_view text, std::string_view fileName) {
  Result<Json> parsed = ParseJson(text, fileName);
  if (!parsed) return parsed.status();
  if (!parsed->is_object()) {
    return Status::Error(std::string(fileName) + ": expected a JSON object at the top level");
  }

  SpriteSettings s;
  for (const auto& [key, value] : parsed->items()) {
    if (key == "pivot") {
      std::array<float, 2> v{};
      if (!ReadNumbers(value, v)) return KeyError(fileName, key, "must be an array of 2 numbers");
      s.pivot = {v[0], v[1]};
    } else if (key == "pixelsPerUnit") {
      // The sign test runs on the converted float, so 1e-50, which rounds to 0, is refused. A
      // rejected value may already sit in `s`, but the error return discards `s`.
      if (!ReadNumber(value, s.pixelsPerUnit) || !(s.pixelsPerUnit > 0)) {
        return KeyError(fileName, key, "must be a positive number");
      }
    } else if (key == "name") {
      // The type test must come first: get_ref throws on a value that is not a string.
      if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        return KeyError(fileName, key, "must be a non-empty string");
      }
      s.name = value.get<std::string>();
    } else if (key == "rect") {
      std::array<float, 4> v{};
      if (!ReadNumbers(value, v)) return KeyError(fileName, key, "must be an array of 4 numbers");
      if (v[0] < 0 || v[1] < 0 || !(v[2] > 0) || !(v[3] > 0)) {
        return KeyError(fileName, key, "must have x, y >= 0 and a positive width and height");
      }
      s.rect = Rect{v[0], v[1], v[2], v[3]};
    } else if (key == "border") {
      std::array<float, 4> v{};
      if (!ReadNumbers(value, v)) return KeyError(fileName, key, "must be an array of 4 numbers");
      if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) {
        return KeyError(fileName, key, "must not be negative");
      }
      s.border = {v[0], v[1], v[2], v[3]};
    } else if (key == "scale") {
      // The message spells out the limit, so it must change together with kMaxScale.
      if (!ReadNumber(value, s.scale) || !(s.scale > 0) || s.scale > kMaxScale) {
        return KeyError(fileName, key, "must be a number above 0 and at most 16");
      }
    } else {
      // Failing here makes a misspelt key such as "Pivot" an error instead of a silently ignored
      // setting.
      return Status::Error(std::string(fileName) + ": unknown key \"" + key + "\"");
    }
  }
  return s;
}

}  // namespace engine
