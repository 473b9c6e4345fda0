#pragma once
// Analytics of the desktop build: each event is appended to a file as one
// JSON line {"time": <unix seconds>, "event": id, "parameters": {..} or null},
// texts as strings, numbers as numbers, absent values as null.

#include <mutex>
#include <string>

#include "services/sdk/TBAnalysisPlugin.h"

namespace TBPluginSDK::Desktop {

class TBAnalysisPluginDesktop final : public TBAnalysisPlugin {
 public:
  explicit TBAnalysisPluginDesktop(std::string path) : m_path(std::move(path)) {}

  void CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) override;
  const std::string& path() const { return m_path; }

 private:
  std::mutex m_lock;
  std::string m_path;
};

}  // namespace TBPluginSDK::Desktop
