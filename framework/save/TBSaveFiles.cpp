/*
 * Passes each call straight to the system, with no retries, so short writes, EINTR and errno reach
 * the caller as they are.
 */
#include "framework/save/TBSaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace Tamber {

int TBSaveFiles::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t TBSaveFiles::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int TBSaveFiles::Fsync(int fd) { return ::fsync(fd); }
int TBSaveFiles::Close(int fd) { return ::close(fd); }
int TBSaveFiles::Rename(const char* from, const char* to) { return std::rename(from, to); }
int TBSaveFiles::Link(const char* from, const char* to) { return ::link(from, to); }

TBSaveFiles& TBSaveFiles::System() {
  // Built on first use, and shareable because it holds no state.
  static TBSaveFiles system;
  return system;
}

}  // namespace Tamber
