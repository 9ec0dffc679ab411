#include "schema/ReadOnlyFiles.h"

#include "model/Failure.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace tw::sqlite {

namespace {

thread_local bool readOnly = false;
thread_local std::string writable;

// The file that may be written, or its journal.
bool isWritable(const char* path) {
  if (writable.empty())
    return false;
  const std::string_view name(path);
  return name.starts_with(writable) &&
         (name.size() == writable.size() || name[writable.size()] == '-');
}

using OpenCall = int (*)(const char*, int, int);
using FchownCall = int (*)(int, uid_t, gid_t);
OpenCall systemOpen = nullptr;
FchownCall systemFchown = nullptr;

int openForReading(const char* path, int flags, int mode) {
  const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
  if (readOnly && writes && !isWritable(path)) {
    errno = EACCES;
    return -1;
  }
  return systemOpen(path, flags, mode);
}

int keepOwner(int descriptor, uid_t owner, gid_t group) {
  return readOnly ? 0 : systemFchown(descriptor, owner, group);
}

// SQLite's unix file layer calls the system through a table that a program may fill with calls of
// its own; the two calls here behave as the system's on every other thread.
void replaceSystemCalls() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_vfs* files = sqlite3_vfs_find("unix");
    if (files == nullptr || files->iVersion < 3)
      throw Failure("SQLite has no file layer that can be held to reading");
    systemOpen = reinterpret_cast<OpenCall>(files->xGetSystemCall(files, "open"));
    systemFchown = reinterpret_cast<FchownCall>(files->xGetSystemCall(files, "fchown"));
    if (systemOpen == nullptr || systemFchown == nullptr ||
        files->xSetSystemCall(files, "open",
                              reinterpret_cast<sqlite3_syscall_ptr>(openForReading)) != SQLITE_OK ||
        files->xSetSystemCall(files, "fchown", reinterpret_cast<sqlite3_syscall_ptr>(keepOwner)) !=
            SQLITE_OK)
      throw Failure("SQLite has no file layer that can be held to reading");
  });
}

}  // namespace

ReadOnlyFiles::ReadOnlyFiles(std::string writableFile)
    : before_(readOnly), writableBefore_(std::exchange(writable, std::move(writableFile))) {
  replaceSystemCalls();
  readOnly = true;
}

ReadOnlyFiles::~ReadOnlyFiles() {
  readOnly = before_;
  writable = std::move(writableBefore_);
}

}  // namespace tw::sqlite
