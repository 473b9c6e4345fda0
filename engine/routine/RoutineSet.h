#pragma once
// The routines hosted by one component, and the clock-driven resume passes
// the frame loop calls.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HostedWork.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

struct RoutineEntry {
  RoutineId id;
  std::string name;
  RoutineSet* owner = nullptr;
  Routine::Handle root;
  std::coroutine_handle<> current;  // innermost running coroutine
  WaitState wait;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class RoutineSet final : public HostedWork {
 public:
  // The routines `host` hosts, installed on it on first use.
  static RoutineSet& Of(Component& host);
  // Null while `host` has never hosted a routine.
  static RoutineSet* Find(const Component& host);

  explicit RoutineSet(Component& host);
  ~RoutineSet() override;
  RoutineSet(const RoutineSet&) = delete;
  RoutineSet& operator=(const RoutineSet&) = delete;

  // Runs the routine at once up to its first wait. Returns an empty id when
  // the host is not active (a routine cannot start there) or it finished.
  RoutineId Start(Routine routine, std::string name = {});
  void Stop(RoutineId id);
  void Stop(std::string_view name);
  void StopAll() override;
  bool IsRunning(RoutineId id) const;
  size_t count() const;

  // Resume passes, called once per frame by the loop.
  static void ResumeAfterUpdate();
  static void ResumeEndOfFrame();
  static size_t TotalRunning();

 private:
  void Resume(RoutineEntry& e);
  // Marks one routine stopped; entries are erased by Collect only.
  void StopEntry(RoutineEntry& e);
  void Collect();
  static void ResumeWhere(bool endOfFrame);

  Component& m_host;
  std::vector<std::unique_ptr<RoutineEntry>> m_entries;
  int m_resumeDepth = 0;
};

}  // namespace engine
