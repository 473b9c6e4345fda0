#pragma once
// The warnings and errors logged while it is alive (or the messages of another
// least level), read like a vector of lines. Fixtures hold one as a member.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogCapture.h"

namespace testsupport {

class LogLines {
 public:
  explicit LogLines(engine::log::Level atLeast = engine::log::Level::Warn) : m_atLeast(atLeast) {}

  std::vector<std::string> lines() const { return m_capture.Messages(m_atLeast); }
  std::size_t size() const { return lines().size(); }
  bool empty() const { return lines().empty(); }
  std::string operator[](std::size_t i) const { return lines().at(i); }
  std::string front() const { return lines().at(0); }
  std::string back() const { return lines().at(size() - 1); }
  void clear() { m_capture.Clear(); }
  // True when exactly this message was logged at that level.
  bool Has(engine::log::Level level, std::string_view message) const { return m_capture.Has(level, message); }

 private:
  engine::log::Level m_atLeast;
  engine::log::Capture m_capture;
};

}  // namespace testsupport
