#pragma once
// Where the game's analytics events go.

#include <string>

#include "services/sdk/TBAnalysisPlugin.h"

namespace lockwise {

using TBPluginSDK::TBAnalysisParams;
using TBPluginSDK::TBAnalysisValue;

class IAnalysisAdapter {
 public:
  virtual ~IAnalysisAdapter() = default;
  // `parameters` may be null.
  virtual void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) = 0;
};

}  // namespace lockwise
