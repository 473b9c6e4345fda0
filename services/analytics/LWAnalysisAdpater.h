#pragma once
// Sends the game's analytics events to the plugin SDK's analytics service.

#include "services/analytics/IAnalysisAdapter.h"

namespace lockwise {

class LWAnalysisAdpater final : public IAnalysisAdapter {
 public:
  void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) override;
};

}  // namespace lockwise
