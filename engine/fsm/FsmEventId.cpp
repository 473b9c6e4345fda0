/*
 * Keeps one program-wide table that maps event names to small ids and back: an id is the index of
 * its name in the deque, and the map finds it by name.
 */
#include "engine/fsm/FsmEventId.h"

#include <deque>
#include <map>

namespace engine {
namespace {

struct EventNames {
  std::deque<std::string> names{std::string()};  // id 0 is no event; a deque keeps names in place
  std::map<std::string, uint32_t, std::less<>> ids;
  EventNames() {
    // Must be the first name added, because Finished() returns the fixed id 1.
    names.emplace_back("FINISHED");
    ids.emplace("FINISHED", 1u);
  }
};

EventNames& Names() {
  static EventNames table;
  return table;
}

}  // namespace

FsmEventId FsmEventId::Intern(std::string_view name) {
  if (name.empty()) return {};
  EventNames& t = Names();
  if (auto it = t.ids.find(name); it != t.ids.end()) return FsmEventId(it->second);
  // The size before insertion is the new name's index: the first name after FINISHED gets 2.
  const auto id = static_cast<uint32_t>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return FsmEventId(id);
}

FsmEventId FsmEventId::Find(std::string_view name) {
  const EventNames& t = Names();
  auto it = t.ids.find(name);
  return it == t.ids.end() ? FsmEventId() : FsmEventId(it->second);
}

FsmEventId FsmEventId::Finished() { return FsmEventId(1); }

const std::string& FsmEventId::name() const { return Names().names[m_value]; }

}  // namespace engine
