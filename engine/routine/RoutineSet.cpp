/*
 * Starts the routines of a component, resumes them when their waits come due and destroys their
 * coroutine frames. Start runs a routine to its first wait and lists its host; ResumeWhere then
 * walks the listed hosts twice a frame, asks Due about each unfinished entry and passes the due
 * ones to Resume. Ending a routine only marks its entry finished. Collect erases such entries once
 * m_resumeDepth is back to 0, so a routine can start or stop others without shifting the entries a
 * pass is indexing.
 */
#include "engine/routine/RoutineSet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/log/Assert.h"
#include "engine/time/Time.h"

namespace engine {
namespace detail {
// Defined in Routine.cpp. Declared here, not in the header, because Resume needs to write the slot
// that CurrentEntry only reads.
RoutineEntry*& CurrentSlot();
}

namespace {

// Hosts with routines, in order of their first routine.
std::vector<Ref<Component>>& Hosts() {
  static std::vector<Ref<Component>> hosts;
  return hosts;
}

// Counts from 1, since 0 is the empty RoutineId.
uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

// Only EndOfFrame waits come due in the end-of-frame pass, and only the other kinds in the pass
// after Update. None marks an entry that has recorded no wait, which no pass resumes.
bool Due(const WaitState& w, bool endOfFrame) {
  switch (w.kind) {
    case WaitKind::EndOfFrame:
      return endOfFrame;
    case WaitKind::NextFrame:
      return !endOfFrame && w.frame < Time::frameCount();
    case WaitKind::GameSeconds:
      return !endOfFrame && Time::time() >= w.until;
    case WaitKind::RealSeconds:
      return !endOfFrame && Time::realtimeSinceStartup() >= w.until;
    case WaitKind::Until:
      return !endOfFrame && w.predicate && w.predicate();
    case WaitKind::None:
      return false;
  }
  return false;
}

}  // namespace

RoutineSet& RoutineSet::Of(Component& host) {
  if (RoutineSet* set = Find(host)) return *set;
  auto* set = new RoutineSet(host);
  host.SetHostedWork(set);
  return *set;
}

// The cast gives null when the host has no hosted work or work of another type.
RoutineSet* RoutineSet::Find(const Component& host) { return dynamic_cast<RoutineSet*>(host.hostedWork()); }

RoutineSet::RoutineSet(Component& host) : m_host(host) {}

RoutineSet::~RoutineSet() {
  for (auto& e : m_entries) {
    ENGINE_ASSERT(!e->running, "a routine destroyed its own host while running");
    // Destroying the root is enough: a routine it awaits is held by a Routine object inside the
    // awaiting frame and is destroyed with it.
    if (e->root) e->root.destroy();
  }
}

// On an early return the routine was never released, so its destructor frees the frame. The entry
// is added before Resume so that the routine can already be found by id or name during its first
// run.
RoutineId RoutineSet::Start(Routine routine, std::string name) {
  if (!routine.valid() || !m_host.gameObject() || !m_host.gameObject()->activeInHierarchy()) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = RoutineId{NextId()};
  entry->name = std::move(name);
  entry->owner = this;
  entry->root = routine.release();
  entry->root.promise().entry = entry.get();
  entry->current = entry->root;
  RoutineEntry& e = *entry;
  auto& hosts = Hosts();
  const Ref<Component> self(&m_host);
  if (std::find(hosts.begin(), hosts.end(), self) == hosts.end()) hosts.push_back(self);
  m_entries.push_back(std::move(entry));
  // Copied now because Collect may free the entry if the routine ends in its first run.
  const RoutineId id = e.id;
  Resume(e);
  Collect();
  return id;
}

// Runs the entry's innermost coroutine until it suspends. The previous slot is put back afterwards
// because resumes nest: when routine A starts B, the slot goes from A to B and back to A.
void RoutineSet::Resume(RoutineEntry& e) {
  RoutineEntry*& slot = detail::CurrentSlot();
  RoutineEntry* previous = slot;
  slot = &e;
  e.running = true;
  // Cleared before resuming, as the coroutine records its next wait while it runs; clearing later
  // would lose that wait.
  e.wait = {};
  ++m_resumeDepth;
  // A routine that throws ends there.
  const bool ok = GuardHook({&m_host, "routine", nullptr, e.name}, [&] { e.current.resume(); });
  --m_resumeDepth;
  e.running = false;
  slot = previous;
  // The coroutine is no longer executing here, so its frame can be destroyed, including after a
  // stop requested from within.
  if (!ok || e.stopRequested || e.finished) {
    e.finished = true;
    if (e.root) e.root.destroy();
    e.root = {};
  }
}

void RoutineSet::Collect() {
  if (m_resumeDepth > 0) return;
  std::erase_if(m_entries, [](const auto& e) { return e->finished; });
}

// A frame must not be destroyed while its own code is executing, so a running entry only gets a
// request that Resume acts on.
void RoutineSet::StopEntry(RoutineEntry& e) {
  if (e.finished) return;
  if (e.running) {
    e.stopRequested = true;  // destroyed once its resume returns
    return;
  }
  e.finished = true;
  if (e.root) e.root.destroy();
  e.root = {};
}

void RoutineSet::Stop(RoutineId id) {
  for (auto& e : m_entries)
    if (e->id == id) StopEntry(*e);
  Collect();
}

void RoutineSet::Stop(std::string_view name) {
  for (auto& e : m_entries)
    if (e->name == name) StopEntry(*e);
  Collect();
}

void RoutineSet::StopAll() {
  for (auto& e : m_entries) StopEntry(*e);
  Collect();
}

// Finished entries can linger until Collect, so the flag decides, not mere presence.
bool RoutineSet::IsRunning(RoutineId id) const {
  for (const auto& e : m_entries)
    if (e->id == id) return !e->finished;
  return false;
}

size_t RoutineSet::count() const {
  size_t n = 0;
  for (const auto& e : m_entries) n += e->finished ? 0 : 1;
  return n;
}

void RoutineSet::ResumeWhere(bool endOfFrame) {
  auto& hosts = Hosts();
  // Hosts added during the pass wait for the next pass.
  const size_t hostCount = hosts.size();
  for (size_t h = 0; h < hostCount && h < hosts.size(); ++h) {
    Component* host = hosts[h].Get();
    RoutineSet* found = host ? Find(*host) : nullptr;
    if (!found) continue;
    RoutineSet& set = *found;
    // Fixed up front: routines started during the pass have already run to their first wait and
    // are looked at in the next pass.
    const size_t n = set.m_entries.size();
    // Holds off Collect between resumes too, so index i keeps pointing at the same entry.
    ++set.m_resumeDepth;
    for (size_t i = 0; i < n && i < set.m_entries.size(); ++i) {
      RoutineEntry& e = *set.m_entries[i];
      if (!e.finished && Due(e.wait, endOfFrame)) set.Resume(e);
      if (!hosts[h]) break;  // the host went away inside the routine
    }
    if (hosts[h]) {
      --set.m_resumeDepth;
      set.Collect();
    }
  }
  // Done after the loop so that its indices stay valid. A host dropped here is listed again by its
  // next Start.
  std::erase_if(hosts, [](const Ref<Component>& r) {
    Component* c = r.Get();
    const RoutineSet* set = c ? Find(*c) : nullptr;
    return !set || set->count() == 0;
  });
}

void RoutineSet::ResumeAfterUpdate() { ResumeWhere(false); }
void RoutineSet::ResumeEndOfFrame() { ResumeWhere(true); }

size_t RoutineSet::TotalRunning() {
  size_t n = 0;
  for (const auto& r : Hosts())
    if (const RoutineSet* set = r.Get() ? Find(*r.Get()) : nullptr) n += set->count();
  return n;
}

}  // namespace engine
