#include "engine/state/StateReset.h"

#include <utility>
#include <vector>

namespace engine::StateReset {
namespace {

struct Entry {
  std::function<void()> reset;
  Keep keep;
};

std::vector<Entry>& Entries() {
  // Never destroyed: singletons may register while other statics shut down.
  static auto* const entries = new std::vector<Entry>();
  return *entries;
}

}  // namespace

void Register(std::function<void()> reset, Keep keep) { Entries().push_back({std::move(reset), keep}); }

void ResetAll() {
  std::vector<Entry> ran = std::exchange(Entries(), {});
  for (auto it = ran.rbegin(); it != ran.rend(); ++it) it->reset();
  // Kept resets stay ahead of anything a reset registered while it ran.
  std::vector<Entry> next;
  for (Entry& e : ran)
    if (e.keep == Keep::Always) next.push_back(std::move(e));
  for (Entry& e : Entries()) next.push_back(std::move(e));
  Entries() = std::move(next);
}

}  // namespace engine::StateReset
