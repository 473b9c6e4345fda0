#pragma once
// Authoring annotation: the smallest value the property inspector accepts for
// a field. No effect at run time.

namespace Tamber::Attribute {

struct TBMinAttribute {
  float min = 0;
  constexpr explicit TBMinAttribute(float min_) : min(min_) {}
};

}  // namespace Tamber::Attribute
