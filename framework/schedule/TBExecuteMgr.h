#pragma once
// Deferred handlers by small integer tag: raising a tag any number of times
// within a frame calls its handler once, in the scheduler's next pass (the
// game coalesces saves this way). Tags outside 0 .. total-1 are rejected with
// std::out_of_range.
//
//   TBExecuteMgr::SP()->Init(1);
//   TBExecuteMgr::SP()->RegisterHandler(0, [this] { Save(); });
//   TBExecuteMgr::SP()->ExecuteHandler(0);   // Save() runs once, next pass

#include <functional>
#include <vector>

#include "framework/utils/TBSingleton.h"

namespace Tamber {

class TBSchedule;

using SExecuteHandler = std::function<void()>;

class TBExecuteMgr : public TBSingleton<TBExecuteMgr> {
 public:
  TBExecuteMgr() = default;
  ~TBExecuteMgr();

  // Sizes the table and registers the manager's pass with TBSchedule::SP()
  // (std::logic_error when the director has not created the scheduler).
  void Init(int total);
  void Init(int total, TBSchedule& schedule);

  void RegisterHandler(int tag, SExecuteHandler handler);
  // Empties the slot; a raised flag stays raised (and then calls nothing).
  void RemoveHandler(int tag);
  // Raises the tag for the next pass; no effect when raised already or when
  // the slot is empty.
  void ExecuteHandler(int tag);
  // Calls the handler now (nothing when the slot is empty) and drops a pending call.
  void ExecuteImmediateHandler(int tag);
  void CancelHandler(int tag);

  int total() const { return m_total; }
  bool IsRaised(int tag) const;

 private:
  void update(float dlt);
  void CheckTag(int tag, const char* operation) const;
  // Lowers a raised flag and uncounts it.
  void Lower(size_t i);

  std::vector<SExecuteHandler> m_exeList;
  std::vector<bool> m_tagList;
  int m_isDirty = 0;  // number of raised flags
  int m_index = 0;
  int m_total = 0;
  TBSchedule* m_schedule = nullptr;
};

}  // namespace Tamber
