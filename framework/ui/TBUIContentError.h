#pragma once
// Thrown when a panel's view cannot be made from content: the Url names no
// template, or the template's root lacks the controller's view component.
// It propagates out of the UI event delivery like any error of a UI hook.

#include <stdexcept>
#include <string>

namespace Tamber {

class TBUIContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Tamber
