/*
 * Keeps one shared adapter for analytics events and ties its release to the engine's state reset.
 */
#include "services/analytics/LWAnalysis.h"

#include "engine/state/StateReset.h"

namespace lockwise {

void LWAnalysis::Init(std::shared_ptr<IAnalysisAdapter> adapter) {
  // Registered only on the step from no adapter to one, so replacing an adapter adds no second
  // reset.
  if (!m_AnalysisAdapter && adapter)
    engine::StateReset::Register([] { m_AnalysisAdapter.reset(); }, engine::StateReset::Keep::Once);
  m_AnalysisAdapter = std::move(adapter);
}

IAnalysisAdapter* LWAnalysis::Adapter() { return m_AnalysisAdapter.get(); }

void LWAnalysis::CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) {
  if (m_AnalysisAdapter) m_AnalysisAdapter->CustomEvent(eventID, parameters);
}

}  // namespace lockwise
