#pragma once
// The system calls through which the save store changes files. The store
// makes every open, write, sync, close, rename and link through one of
// these; tests put their own in place to make chosen calls fail (a full
// disk, an I/O error, a read-only folder). The default is the system itself.

#include <sys/types.h>

#include <cstddef>

namespace Tamber {

class TBSaveFiles {
 public:
  virtual ~TBSaveFiles() = default;

  // Each as its system call: -1 with errno set on failure.
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  // The backup is made as a hard link; where that fails, as a written copy.
  virtual int Link(const char* from, const char* to);

  static TBSaveFiles& System();
};

}  // namespace Tamber
