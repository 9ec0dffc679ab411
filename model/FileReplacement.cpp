#include "model/FileReplacement.h"

#include "model/Failure.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace tw {

namespace {

// The kernel's own limit for the links one path may pass through.
constexpr int kMostLinksFollowed = 40;

std::string folderPart(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

// What an open of the table file for writing would reach: its path after every symbolic link,
// and whether something stands there.
struct Target {
  std::string path;
  bool exists = false;
  struct stat info {};
};

Target followLinks(const std::string& file) {
  Target target{file};
  for (int followed = 0;; ++followed) {
    if (lstat(target.path.c_str(), &target.info) != 0) {
      if (errno != ENOENT)
        failCreateFile(file, errno);
      return target;  // a name yet to be created, as of a link that points nowhere yet
    }
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return target;
    }
    if (followed == kMostLinksFollowed)
      failCreateFile(file, ELOOP);
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0)
      failCreateFile(file, errno);
    if (static_cast<std::size_t>(length) == link.size())
      failCreateFile(file, ENAMETOOLONG);
    link.resize(static_cast<std::size_t>(length));
    target.path = link.front() == '/' ? link : folderPart(target.path) + link;
  }
}

// A rename asks nothing of the file it replaces, so the file's own permission is asked here,
// with the effective ids as an open does: root may overwrite a read-only file, others may not.
// A folder, device or pipe is never replaced by a plain file.
void checkOverwrite(const std::string& file, const Target& target) {
  if (!target.exists)
    return;
  if (S_ISDIR(target.info.st_mode))
    failCreateFile(file, EISDIR);
  if (!S_ISREG(target.info.st_mode))
    failCreateFile(file, ENOTSUP);
  if (faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    failCreateFile(file, errno);
}

// A replaced file keeps its owner and permissions; a new one gets those of any newly created
// file.
struct Permissions {
  bool ownerKept = false;
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;
};

Permissions newFilePermissions(const Target& target) {
  if (target.exists)
    return {true, target.info.st_uid, target.info.st_gid, target.info.st_mode & 07777};
  return {.mode = newFileMode()};
}

// One name per file, of a fixed length whatever the file's, hidden, and never that of a table
// file: a hash of the file's name.
std::string temporaryName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char byte : name) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return ".tablewright-" + std::string(hex) + ".tmp";
}

// While it lives, a write past the file size limit (RLIMIT_FSIZE) only fails with EFBIG: the
// signal that comes with it, which would end the program, is held back and then discarded.
// Only this thread's mask changes, so the program's own handling of the signal stays as it is.
class FileSizeSignalHeld {
 public:
  FileSizeSignalHeld() {
    sigemptyset(&signal_);
    sigaddset(&signal_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signal_, &saved_);
  }
  FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
  FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;
  ~FileSizeSignalHeld() {
    if (!sigismember(&saved_, SIGXFSZ)) {
      const timespec now{};
      sigtimedwait(&signal_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }

 private:
  sigset_t signal_;
  sigset_t saved_;
};

// Earlier versions wrote the new content to "." + name + "." + six letters or digits, and left
// it behind when a save was killed; the next save of the same file removes it.
bool isEarlierLeftover(std::string_view candidate, std::string_view name) {
  constexpr std::size_t kSuffix = 6;
  if (candidate.size() != name.size() + 2 + kSuffix || candidate.front() != '.' ||
      candidate.substr(1, name.size()) != name || candidate[name.size() + 1] != '.')
    return false;
  const std::string_view suffix = candidate.substr(name.size() + 2);
  return std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

// The names in the folder open as `folder`, or none when it cannot be read.
std::vector<std::string> entryNames(int folder) {
  Descriptor scan(systemCalls(), openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (scan.get() < 0)
    return {};
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(scan.get()), closedir);
  if (entries == nullptr)
    return {};
  scan.release();
  std::vector<std::string> names;
  while (const dirent* entry = readdir(entries.get())) names.emplace_back(entry->d_name);
  return names;
}

void removeEarlierLeftovers(SystemCalls& calls, int folder, std::string_view name) {
  // Should the folder not be read, they stay: the save does not need them gone.
  for (const std::string& entry : entryNames(folder)) {
    if (isEarlierLeftover(entry, name))
      calls.unlinkat(folder, entry.c_str(), 0);
  }
}

void fill(SystemCalls& calls, int fd, std::string_view text, const Permissions& permissions,
          const std::string& file) {
  // Should they not take, the file keeps the owner and permissions it was created with, as any
  // file the user makes: no reason to fail. Only root may give a file to another user; and as a
  // change of owner may clear the set-id bits, the mode comes after it.
  if (permissions.ownerKept)
    calls.fchown(fd, permissions.owner, permissions.group);
  calls.fchmod(fd, permissions.mode);
  writeAll(fd, text, calls);
  if (calls.fsync(fd) != 0)
    failCreateFile(file, errno);
}

// /proc/self/fd names the open file for any user; linking by the descriptor itself needs a
// privilege on older kernels, so it serves only where /proc is missing.
bool linkUnnamed(SystemCalls& calls, int fd, int folder, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (calls.linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
    return true;
  return errno == ENOENT && calls.linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// False, with nothing written, where the file system has no unnamed files, or where they cannot
// be given a name.
bool writeUnnamed(SystemCalls& calls, int folder, bool& named, const std::string& temporary,
                  std::string_view text, const Permissions& permissions, const std::string& file) {
  const int fd = calls.openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions.mode);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
    return false;
  if (fd < 0)
    failCreateFile(file, errno);
  Descriptor out(calls, fd);
  fill(calls, fd, text, permissions, file);
  if (!linkUnnamed(calls, fd, folder, temporary)) {
    if (errno == ENOENT)
      return false;
    failCreateFile(file, errno);
  }
  named = true;
  if (!out.close())
    failCreateFile(file, errno);
  return true;
}

void writeNamed(SystemCalls& calls, int folder, bool& named, const std::string& temporary,
                std::string_view text, const Permissions& permissions, const std::string& file) {
  const int fd =
      calls.openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    failCreateFile(file, errno);
  named = true;
  Descriptor out(calls, fd);
  fill(calls, fd, text, permissions, file);
  if (!out.close())
    failCreateFile(file, errno);
}

// The folder of the file a write would reach, opened for the staging and the rename in it.
int openFolderOf(const std::string& path) {
  const std::string folder = folderPart(path);
  return open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void writeAll(int fd, std::string_view text, SystemCalls& calls) {
  const FileSizeSignalHeld held;
  while (!text.empty()) {
    const ssize_t written = calls.write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      failStreamWrite();
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

StagedContent::StagedContent(const std::string& file, std::string_view text, SystemCalls& calls)
    : calls_(calls), file_(file), folder_(calls, -1), leftover_{calls, folder_, temporary_} {
  const Target target = followLinks(file);
  checkOverwrite(file, target);
  const Permissions permissions = newFilePermissions(target);
  name_ = target.path.substr(folderPart(target.path).size());
  temporary_ = temporaryName(name_);
  folder_.reset(openFolderOf(target.path));
  if (folder_.get() < 0)
    failCreateFile(file, errno);
  if (calls.unlinkat(folder_.get(), temporary_.c_str(), 0) != 0 && errno != ENOENT)
    failCreateFile(file, errno);
  removeEarlierLeftovers(calls, folder_.get(), name_);
  if (!writeUnnamed(calls, folder_.get(), leftover_.named, temporary_, text, permissions, file))
    writeNamed(calls, folder_.get(), leftover_.named, temporary_, text, permissions, file);
}

StagedContent::~StagedContent() = default;

void StagedContent::commit() {
  if (calls_.renameat(folder_.get(), temporary_.c_str(), folder_.get(), name_.c_str()) != 0)
    failCreateFile(file_, errno);
  leftover_.named = false;
  // The rename itself reaches the disk only with the folder.
  if (calls_.fsync(folder_.get()) != 0)
    failCreateFile(file_, errno);
}

void replaceFileContent(const std::string& file, std::string_view text, SystemCalls& calls) {
  StagedContent staged(file, text, calls);
  staged.commit();
}

}  // namespace tw
