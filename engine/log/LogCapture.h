#pragma once
// Records every message written to the log, from any thread, while it is
// alive; the console is quiet meanwhile. Captures may nest: each one sees
// every message.

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine::log {

struct Entry {
  Level level;
  std::string message;
};

class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Entry> entries() const;
  // The messages of that level or worse, in order.
  std::vector<std::string> Messages(Level atLeast = Level::Debug) const;
  // True when this exact message was written at that level.
  bool Has(Level level, std::string_view message) const;
  void Clear();

  // Called by the log for each message; false when no capture is alive.
  static bool RecordInAll(Level level, const std::string& message);

 private:
  std::vector<Entry> m_entries;  // guarded by the captures' shared mutex
};

}  // namespace engine::log
