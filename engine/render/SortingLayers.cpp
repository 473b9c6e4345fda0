/*
 * Holds the program-wide list of layer names, whose order gives the drawing order.
 * LoadFromResources validates the content file and hands the names to Set, which replaces the list
 * and ensures "Default" is in it; IndexOf relies on that for its fallback.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // A list of "A", "B" becomes "Default", "A", "B", while a list that already places "Default"
  // elsewhere keeps its order.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Names() = std::move(names);
}

Status SortingLayers::LoadFromResources() {
  static constexpr std::string_view kExt[] = {".json"};
  Result<std::string> text = Resources::ReadText("SortingLayers", kExt);
  if (!text.ok()) return text.status();
  // With exceptions turned off, malformed text yields a discarded value, which fails the array
  // test below.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) return Status::Error("SortingLayers.json: expected an array of names");
  std::vector<std::string> names;
  for (const auto& n : j) {
    if (!n.is_string()) return Status::Error("SortingLayers.json: every entry is a name");
    names.push_back(n.get<std::string>());
  }
  // Reached only once every entry has passed, so a failed load leaves the current list untouched.
  Set(std::move(names));
  return Status::Ok();
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == "Default") return static_cast<int>(i);
  return 0;
}

bool SortingLayers::Has(std::string_view name) {
  const auto& names = Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::names() { return Names(); }

}  // namespace engine
