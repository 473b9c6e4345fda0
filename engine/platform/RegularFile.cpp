/*
 * Reads a whole file into memory through a single descriptor. The type check runs on the opened
 * descriptor, so it describes the very file that is read, whatever happens to the path meanwhile.
 */
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Reads errno, so call it straight after the failing call.
Status ErrnoError(const char* what, const std::string& path) {
  return Status::Error(std::string(what) + " " + Quoted(path) + ": " + std::strerror(errno));
}

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return m_fd; }

 private:
  int m_fd;
};

}  // namespace

Result<std::vector<uint8_t>> ReadRegularFile(const std::string& path, SymlinkPolicy links) {
  int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
  if (links == SymlinkPolicy::Refuse) flags |= O_NOFOLLOW;
  FileDescriptor fd(::open(path.c_str(), flags));
  if (fd.get() < 0) return ErrnoError("cannot open", path);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return ErrnoError("cannot read", path);
  if (!S_ISREG(st.st_mode)) return Status::Error(Quoted(path) + " is not a regular file");

  std::vector<uint8_t> out;
  // The size is only a hint for the allocation; the loop reads until end of file, so a file that
  // grows or shrinks still works.
  if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  uint8_t buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so try again.
      if (errno == EINTR) continue;
      return ErrnoError("cannot read", path);
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  return out;
}

}  // namespace engine
