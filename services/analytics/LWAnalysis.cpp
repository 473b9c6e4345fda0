#include "services/analytics/LWAnalysis.h"

namespace lockwise {

void LWAnalysis::Init(std::shared_ptr<IAnalysisAdapter> adapter) {
  m_AnalysisAdapter = std::move(adapter);
}

IAnalysisAdapter* LWAnalysis::Adapter() { return m_AnalysisAdapter.get(); }

void LWAnalysis::CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
}

}  // namespace lockwise
