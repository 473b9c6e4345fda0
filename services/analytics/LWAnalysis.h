#pragma once
// The game's analytics facade: forwards events to the installed adapter and
// drops them silently while there is none. Main thread.
//
//   LWAnalysis::CustomEvent(LWAnalysis::UnlockLevelEvent("s1"));

#include <memory>
#include <string>

#include "services/analytics/IAnalysisAdapter.h"

namespace lockwise {

class LWAnalysis {
 public:
  // Id prefix of the event of a level finished for the first time; the
  // level id follows directly.
  static constexpr const char* UnlockLevelPrefix = "解锁关卡 ";
  static std::string UnlockLevelEvent(const std::string& levelId) { return UnlockLevelPrefix + levelId; }

  // Installs the adapter, replacing any earlier one; null uninstalls.
  static void Init(std::shared_ptr<IAnalysisAdapter> adapter);
  static IAnalysisAdapter* Adapter();

  static void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters = nullptr);

 private:
  static inline std::shared_ptr<IAnalysisAdapter> m_AnalysisAdapter;
};

}  // namespace lockwise
