/*
 * Turns each finding into one text line and appends it in call order; only errors raise the count
 * behind HasErrors.
 */
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void LintReport::Error(std::string location, std::string message) {
  Add(location, message, false);
  ++m_errors;
}

void LintReport::Warning(std::string location, std::string message) { Add(location, message, true); }

void LintReport::Add(const std::string& location, const std::string& message, bool warning) {
  std::string line = location;
  // With an empty location a warning starts directly with "warning: ".
  if (!line.empty()) line += ": ";
  if (warning) line += "warning: ";
  m_lines.push_back(line + message);
}

}  // namespace lockwise::lint
