#pragma once
// Records a running session into a replay file: the header at once, then
// every input event and notification as the platform layer applies it, then
// the end line with the world digest when the session finishes.

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Status.h"
#include "engine/replay/ReplayFile.h"

namespace engine {

class PlatformBackend;

class SessionRecorder {
 public:
  // Writes the header to `path` and starts watching Input and `backend`.
  static Result<std::unique_ptr<SessionRecorder>> Open(const std::string& path, const ReplayHeader& header,
                                                       PlatformBackend& backend);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Stops watching and writes the end line: the frame reached and the digest.
  Status Finish();

 private:
  SessionRecorder(std::string path, PlatformBackend& backend) : m_path(std::move(path)), m_backend(backend) {}
  void Write(const ReplayEvent& event);
  void Stop();

  std::string m_path;
  PlatformBackend& m_backend;
  std::ofstream m_out;
  bool m_watching = false;
};

}  // namespace engine
