#pragma once
// The findings of a content check, one line each in the loaders' form
// "file: object 'X': field 'Y': message"; a warning carries "warning:" after
// the location and does not fail the check.

#include <string>
#include <vector>

namespace lockwise::lint {

class LintReport {
 public:
  // `location` is "file[: object 'X'][: field 'Y']"; empty when `message`
  // already names it (a loader's own message).
  void Error(std::string location, std::string message);
  void Warning(std::string location, std::string message);

  bool HasErrors() const { return m_errors > 0; }
  const std::vector<std::string>& lines() const { return m_lines; }

 private:
  void Add(const std::string& location, const std::string& message, bool warning);

  std::vector<std::string> m_lines;
  int m_errors = 0;
};

}  // namespace lockwise::lint
