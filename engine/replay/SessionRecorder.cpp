/*
 * Writes a replay as the session happens: Open puts down the header and hooks observers into Input
 * and the backend, each observed event becomes one line through Write, and Finish adds the end
 * line. Destruction without Finish just unhooks the observers, leaving no end line.
 */
#include "engine/replay/SessionRecorder.h"

#include "engine/fsm/WorldDigest.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/time/Time.h"

namespace engine {

Result<std::unique_ptr<SessionRecorder>> SessionRecorder::Open(const std::string& path,
                                                               const ReplayHeader& header,
                                                               PlatformBackend& backend) {
  std::unique_ptr<SessionRecorder> rec(new SessionRecorder(path, backend));
  rec->m_out.open(path, std::ios::binary | std::ios::trunc);
  rec->m_out << ReplayHeaderLine(header) << '\n';
  if (!rec->m_out) return Status::Error("record: cannot write \"" + path + "\"");
  SessionRecorder* self = rec.get();
  // Input events are applied after the frame clock advanced, notifications
  // just before: both belong to the frame being started.
  Input::SetObserver([self](const InputEvent& e) { self->Write({Time::frameCount(), e}); });
  // With the clock at 12, a notification is written as frame 13, the same number as input applied
  // once that frame has begun.
  backend.SetObserver([self](const AppEvent& e) { self->Write({Time::frameCount() + 1, e}); });
  rec->m_watching = true;
  return rec;
}

SessionRecorder::~SessionRecorder() { Stop(); }

void SessionRecorder::Stop() {
  // Finish and the destructor both come through here; the flag makes the second call do nothing.
  if (!m_watching) return;
  Input::SetObserver(nullptr);
  m_backend.SetObserver(nullptr);
  m_watching = false;
}

void SessionRecorder::Write(const ReplayEvent& event) {
  if (const std::string line = ReplayEventLine(event); !line.empty()) m_out << line << '\n';
}

Status SessionRecorder::Finish() {
  // Unhooking first keeps the end line last in the file.
  Stop();
  m_out << ReplayEndLine({Time::frameCount(), WorldDigest()}) << '\n';
  m_out.close();
  if (m_out.fail()) return Status::Error("record: cannot write \"" + m_path + "\"");
  return Status::Ok();
}

}  // namespace engine
