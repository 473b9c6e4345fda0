/*
 * Keeps a list of the live captures and copies each message into all of them. One mutex guards
 * both the list and every capture's entries, so a capture cannot be destroyed halfway through a
 * record.
 */
#include "engine/log/LogCapture.h"

#include <mutex>

namespace engine::log {
namespace {

struct Captures {
  std::mutex mutex;
  std::vector<Capture*> alive;
};

Captures& All() {
  static auto* captures = new Captures;  // never destroyed, as the log itself
  return *captures;
}

}  // namespace

Capture::Capture() {
  std::lock_guard lock(All().mutex);
  All().alive.push_back(this);
}

Capture::~Capture() {
  std::lock_guard lock(All().mutex);
  std::erase(All().alive, this);
}

// Returns a copy, since other threads may append as soon as the lock is released.
std::vector<Entry> Capture::entries() const {
  std::lock_guard lock(All().mutex);
  return m_entries;
}

std::vector<std::string> Capture::Messages(Level atLeast) const {
  std::lock_guard lock(All().mutex);
  std::vector<std::string> out;
  // Relies on Level being declared from mildest to worst: Warn selects Warn and Error.
  for (const Entry& e : m_entries)
    if (e.level >= atLeast) out.push_back(e.message);
  return out;
}

bool Capture::Has(Level level, std::string_view message) const {
  std::lock_guard lock(All().mutex);
  for (const Entry& e : m_entries)
    if (e.level == level && e.message == message) return true;
  return false;
}

void Capture::Clear() {
  std::lock_guard lock(All().mutex);
  m_entries.clear();
}

bool Capture::RecordInAll(Level level, const std::string& message) {
  std::lock_guard lock(All().mutex);
  for (Capture* c : All().alive) c->m_entries.push_back({level, message});
  return !All().alive.empty();
}

}  // namespace engine::log
