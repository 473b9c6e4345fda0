/*
 * Looks up executables in a PATH-style list and runs a program with text piped to its standard
 * input, blocking until it ends. RunProgram takes a path and does no lookup itself, so a bare name
 * goes through FindOnPath first. The parent writes all input before it waits, and closing the pipe
 * is what tells the child that the input is complete.
 */
#include "engine/platform/Subprocess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace engine {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Writes all of `text`; false when the reader went away.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // A signal that arrives before any byte is written is not a failure, so the same range is
    // tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string FindOnPath(const std::string& name, const char* path) {
  if (name.empty() || name.find('/') != std::string::npos) return "";
  if (!path) path = std::getenv("PATH");
  if (!path) return "";
  const std::string list = path;
  // With "/bin::/usr/bin" the entries start at 0, 5 and 6, and the one at 5 is empty. The last
  // entry has no colon, so end becomes the list size and start then passes it, which ends the
  // loop.
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    // An empty entry is the current folder, as shells read it; we skip it.
    if (end > start) {
      const std::string candidate = list.substr(start, end - start) + "/" + name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return "";
}

Result<int> RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::string& input) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return Status::Error("cannot run " + program + ": " + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // The child must not keep a copy of the write end, or it would never see end of input on its own
  // standard input.
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (spawned != 0) {
    ::close(pipeFds[1]);
    // posix_spawn returns the error number instead of setting errno, so the message is built from
    // that value.
    return Status::Error("cannot run " + program + ": " + std::strerror(spawned));
  }
  // A program that stops reading early must not kill us with SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  // The result is ignored on purpose: a program may exit without reading everything, and its exit
  // status alone decides the outcome.
  WriteAll(pipeFds[1], input);
  ::close(pipeFds[1]);
  ::sigaction(SIGPIPE, &previous, nullptr);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return Status::Error("cannot wait for " + program + ": " + std::strerror(errno));
  // A non-zero exit code is still a successful Result, so callers must check the value as well as
  // the status.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return Status::Error(program + " was stopped by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace engine
