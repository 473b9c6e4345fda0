#pragma once
// The SDK's analytics service: custom events with optional parameters.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace TBPluginSDK {

// A parameter value: absent, text, or a number (numbers reach the SDK as
// doubles).
using TBAnalysisValue = std::variant<std::monostate, std::string, int64_t, double>;
using TBAnalysisParams = std::map<std::string, TBAnalysisValue>;

class TBAnalysisPlugin {
 public:
  virtual ~TBAnalysisPlugin() = default;

  // `parameters` may be null or empty.
  virtual void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) = 0;
};

}  // namespace TBPluginSDK
