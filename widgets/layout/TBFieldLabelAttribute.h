#pragma once
// Authoring annotation: the label the property inspector shows for a field.
// No effect at run time.

#include <string_view>

namespace Tamber {

struct TBFieldLabelAttribute {
  std::string_view label;
  constexpr explicit TBFieldLabelAttribute(std::string_view label_) : label(label_) {}
};

}  // namespace Tamber
