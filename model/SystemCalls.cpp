/*
 * Each member hands its arguments to the global function of the same name and leaves errno as the
 * system set it, for callers to read after a failure.
 */
#include "model/SystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

namespace tw {

int SystemCalls::openat(int folder, const char* path, int flags, mode_t mode) {
  // Without the leading :: the member would call itself without end.
  return ::openat(folder, path, flags, mode);
}

int SystemCalls::fchown(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group);
}

int SystemCalls::fchmod(int fd, mode_t mode) {
  return ::fchmod(fd, mode);
}

ssize_t SystemCalls::write(int fd, const void* bytes, std::size_t count) {
  return ::write(fd, bytes, count);
}

int SystemCalls::fsync(int fd) {
  return ::fsync(fd);
}

int SystemCalls::close(int fd) {
  return ::close(fd);
}

int SystemCalls::linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  return ::linkat(fromFolder, from, toFolder, to, flags);
}

int SystemCalls::renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  return ::renameat(fromFolder, from, toFolder, to);
}

int SystemCalls::unlinkat(int folder, const char* path, int flags) {
  return ::unlinkat(folder, path, flags);
}

bool Descriptor::close() {
  // Cleared before the call, so the destructor after an explicit close finds -1 and cannot close a
  // number the system has since reused.
  const int fd = std::exchange(fd_, -1);
  return fd < 0 || calls_.close(fd) == 0;
}

SystemCalls& systemCalls() {
  static SystemCalls calls;
  return calls;
}

}  // namespace tw
