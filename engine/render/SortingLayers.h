#pragma once
// Sorting layers in drawing order (first is drawn first). The list comes
// from the content file "SortingLayers" (a JSON array of names); "Default"
// is always present.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"

namespace engine {

class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);
  static Status LoadFromResources();
  // Index in drawing order; unknown names sort as "Default".
  static int IndexOf(std::string_view name);
  static bool Has(std::string_view name);
  static const std::vector<std::string>& names();
};

}  // namespace engine
