#include "framework/schedule/TBExecuteMgr.h"

#include <stdexcept>
#include <string>

#include "framework/schedule/TBSchedule.h"

namespace Tamber {

TBExecuteMgr::~TBExecuteMgr() {
  // The scheduler may have gone with its director before this manager.
  if (!m_scheduleLifetime.expired()) m_schedule->RemoveAllSchedule(this);
}

void TBExecuteMgr::Init(int total) {
  TBSchedule* schedule = TBSchedule::SP();
  if (!schedule) throw std::logic_error("TBExecuteMgr::Init: the director has not created the scheduler");
  Init(total, *schedule);
}

void TBExecuteMgr::Init(int total, TBSchedule& schedule) {
  if (total < 0) throw std::out_of_range("TBExecuteMgr::Init: negative table size " + std::to_string(total));
  m_total = total;
  m_exeList.assign(static_cast<size_t>(total), SExecuteHandler{});
  m_tagList.assign(static_cast<size_t>(total), false);
  m_isDirty = 0;
  m_index = 0;
  m_schedule = &schedule;
  m_scheduleLifetime = schedule.lifetime();
  schedule.AddScheduleEntry(TBLoopHandler::Bind<&TBExecuteMgr::update>(this), this,
                            TBSchedule::DEFAULT_ENTRY_PRIORITY, false);
}

void TBExecuteMgr::CheckTag(int tag, const char* operation) const {
  if (tag < 0 || tag >= m_total)
    throw std::out_of_range(std::string("TBExecuteMgr::") + operation + ": tag " + std::to_string(tag) +
                            " is outside 0.." + std::to_string(m_total - 1));
}

bool TBExecuteMgr::IsRaised(int tag) const {
  CheckTag(tag, "IsRaised");
  return m_tagList[static_cast<size_t>(tag)];
}

void TBExecuteMgr::RegisterHandler(int tag, SExecuteHandler handler) {
  CheckTag(tag, "RegisterHandler");
  m_exeList[static_cast<size_t>(tag)] = std::move(handler);
}

void TBExecuteMgr::RemoveHandler(int tag) {
  CheckTag(tag, "RemoveHandler");
  m_exeList[static_cast<size_t>(tag)] = nullptr;
}

void TBExecuteMgr::ExecuteHandler(int tag) {
  CheckTag(tag, "ExecuteHandler");
  const size_t i = static_cast<size_t>(tag);
  if (m_tagList[i] || !m_exeList[i]) return;
  m_tagList[i] = true;
  ++m_isDirty;
}

void TBExecuteMgr::ExecuteImmediateHandler(int tag) {
  CheckTag(tag, "ExecuteImmediateHandler");
  const size_t i = static_cast<size_t>(tag);
  if (m_exeList[i]) m_exeList[i]();
  Lower(i);
}

void TBExecuteMgr::CancelHandler(int tag) {
  CheckTag(tag, "CancelHandler");
  Lower(static_cast<size_t>(tag));
}

void TBExecuteMgr::Lower(size_t i) {
  if (!m_tagList[i]) return;
  m_tagList[i] = false;
  --m_isDirty;
}

void TBExecuteMgr::update(float /*dlt*/) {
  if (m_isDirty <= 0) return;
  // Ascending tags: a handler that raises a higher tag gets it run in this
  // pass, a lower one in the next; its own tag is still raised, so ignored.
  // Every flag is lowered through Lower, so m_isDirty keeps counting exactly
  // the raised flags even when handlers raise or cancel tags meanwhile.
  for (m_index = 0; m_index < m_total; ++m_index) {
    const size_t i = static_cast<size_t>(m_index);
    if (!m_tagList[i]) continue;
    if (m_exeList[i]) {
      // A copy: the handler may replace its own slot while it runs.
      SExecuteHandler handler = m_exeList[i];
      try {
        handler();
      } catch (...) {
        Lower(i);
        throw;
      }
    }
    Lower(i);
  }
}

}  // namespace Tamber
