/*
 * Runs a save loop in a forked child, kills it, and judges from the parent what the store left on
 * disk. The child sends a document's number through the pipe after its write succeeded, so the
 * last number received is a lower bound for what the save must hold. The parent inspects the store
 * after the child has been reaped, when nothing is writing any more.
 */
#include "framework/save/SaveKillRound.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/save/TBSaveData.h"

namespace savetest {

// For n = 42 the body has 500 + 332598 % 6000 = 3098 letters, starting at 'q' (42 % 26 = 16) and
// cycling through the alphabet.
std::string KillDoc(uint64_t n) {
  std::string body;
  const size_t len = 500 + (n * 7919) % 6000;
  body.reserve(len);
  for (size_t i = 0; i < len; ++i) body += static_cast<char>('a' + (n + i) % 26);
  return "{\"n\":" + std::to_string(n) + ",\"body\":\"" + body + "\"}";
}

bool IsWholeKillDoc(const std::string& text, uint64_t* number) {
  // The digit test keeps std::stoull from throwing on text without a number.
  if (text.rfind("{\"n\":", 0) != 0 || text.size() < 6 || text[5] < '0' || text[5] > '9') return false;
  const uint64_t n = std::stoull(text.substr(5));
  // Stored before the comparison, so it can be set even when the result is false.
  if (number) *number = n;
  return text == KillDoc(n);
}

KillRound RunKillRound(Tamber::TBSaveData& store, const std::string& name, uint64_t firstDoc,
                       unsigned killAfterMicros) {
  KillRound out;
  int done[2];
  if (::pipe(done) != 0) {
    out.detail = "pipe failed";
    return out;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    out.detail = "fork failed";
    ::close(done[0]);
    ::close(done[1]);
    return out;
  }
  if (pid == 0) {
    ::close(done[0]);
    // Ends by the signal or by _exit, which skips the exit handlers and stream flushing inherited
    // from the parent.
    for (uint64_t n = firstDoc;; ++n) {
      if (!store.WriteData(name, KillDoc(n)).ok()) ::_exit(3);
      if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(4);
    }
  }
  ::close(done[1]);
  ::usleep(killAfterMicros);
  ::kill(pid, SIGKILL);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) out.detail = "waitpid failed";
  out.killed = WIFSIGNALED(status);
  if (!out.killed) out.detail = "the writer stopped on its own (status " + std::to_string(status) + ")";
  uint64_t last = 0, n = 0;
  // Numbers sent before the kill stay readable in the pipe. The loop reaches end of file because
  // the parent closed its own write end; otherwise read would block.
  while (::read(done[0], &n, sizeof n) == sizeof n) {
    last = n;
    ++out.acknowledged;
  }
  ::close(done[0]);

  engine::Result<std::string> text = store.ReadData(name);
  uint64_t saved = 0;
  if (!text.ok() || !IsWholeKillDoc(*text, &saved)) {
    out.unreadable = true;
    out.detail = "the save is not whole" + (text.ok() ? std::string() : ": " + text.message());
    return out;
  }
  // A higher number than last is fine: the kill can fall between a finished write and its report.
  // Without a report this round gives no lower bound.
  if (out.acknowledged > 0 && saved < last) {
    out.lostUpdate = true;
    out.detail =
        "the save holds " + std::to_string(saved) + ", the last finished write was " + std::to_string(last);
  }
  if (store.HasBackup(name)) {
    // Checked for wholeness alone, since a backup holds an earlier document.
    engine::Result<std::string> backup = store.ReadBackup(name);
    if (!backup.ok() || !IsWholeKillDoc(*backup, nullptr)) {
      out.unreadable = true;
      out.detail = "the backup is not whole" + (backup.ok() ? std::string() : ": " + backup.message());
    }
  }
  return out;
}

}  // namespace savetest
