#pragma once

#include <sys/types.h>

#include <cstddef>
#include <utility>

namespace tw {

// The system calls by which a save changes the disk, one virtual function each, all passing
// straight to the system. Tests hand Save a subclass that fails one of them or stops the
// process after it, on the real file system.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;

  virtual int openat(int folder, const char* path, int flags, mode_t mode);
  virtual int fchown(int fd, uid_t owner, gid_t group);
  virtual int fchmod(int fd, mode_t mode);
  virtual ssize_t write(int fd, const void* bytes, std::size_t count);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
  virtual int renameat(int fromFolder, const char* from, int toFolder, const char* to);
  virtual int unlinkat(int folder, const char* path, int flags);
};

// The calls as the system makes them.
SystemCalls& systemCalls();

// Closes its descriptor through the calls that opened it, however the operation ends.
class Descriptor {
 public:
  Descriptor(SystemCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  int get() const { return fd_; }

  // Takes over another descriptor, closing the one held (when it is one).
  void reset(int fd) {
    close();
    fd_ = fd;
  }

  // False when the system reports an error; the descriptor is released either way.
  bool close();

  // Hands the descriptor to an owner of another kind, such as a DIR* of fdopendir, which closes
  // it in its own way.
  int release() { return std::exchange(fd_, -1); }

 private:
  SystemCalls& calls_;
  int fd_;
};

}  // namespace tw
