#include "project/ProjectWriting.h"

#include "model/Failure.h"
#include "model/FileReading.h"
#include "model/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace tw {

namespace {

// The bytes of an existing file, or nothing when there is none; raises for anything that is not
// a file that can be read.
std::optional<std::string> existingText(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return std::nullopt;
    failOpenFile(path, errno);
  }
  return readWholeFile(path);
}

// What one run has put on the disk and not yet kept: undone in reverse when the run fails.
class Staging {
 public:
  Staging() = default;
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  ~Staging() {
    staged_.clear();
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
      rmdir(folder->c_str());
  }

  // Creates `out` and the folders above it that are missing.
  void makeOut(const std::string& out) {
    for (std::size_t slash = out.find('/', 1); slash != std::string::npos;
         slash = out.find('/', slash + 1))
      makeFolder(out.substr(0, slash));
    makeFolder(out);
  }

  // Creates every missing folder of the path below `out` (which must exist).
  void makeFolders(const std::string& out, const std::string& relative) {
    for (std::size_t slash = relative.find('/'); slash != std::string::npos;
         slash = relative.find('/', slash + 1)) {
      makeFolder(out + "/" + relative.substr(0, slash));
    }
  }

  // Writes the text beside `target`, all the way to the disk, as Save writes a table file.
  void stage(const std::string& target, const std::string& text, SystemCalls& calls) {
    staged_.push_back(std::make_unique<StagedContent>(target, text, calls));
  }

  // Puts every staged file in its place; from here on the folders stay, and the folders made
  // reach the disk with the folders that hold them, as each rename did with its own.
  void keep(SystemCalls& calls) {
    for (const std::unique_ptr<StagedContent>& file : staged_) file->commit();
    staged_.clear();
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) {
      const std::string parent = folder->substr(0, folder->rfind('/') + 1);
      Descriptor holder(
          calls, open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (holder.get() < 0 || calls.fsync(holder.get()) != 0)
        failFile("Cannot create folder", *folder, errno);
    }
    folders_.clear();
  }

 private:
  void makeFolder(const std::string& folder) {
    if (mkdir(folder.c_str(), 0777) == 0)
      folders_.push_back(folder);
    else if (errno != EEXIST)
      failFile("Cannot create folder", folder, errno);
  }

  std::vector<std::unique_ptr<StagedContent>> staged_;  // removed unless committed
  std::vector<std::string> folders_;
};

}  // namespace

WriteCounts writeProject(const std::string& out, const std::vector<ProjectFile>& files, bool force,
                         SystemCalls& calls) {
  Staging staging;
  struct stat info;
  if (stat(out.c_str(), &info) != 0 && errno == ENOENT)
    staging.makeOut(out);
  if (stat(out.c_str(), &info) != 0)
    failFile("Cannot open folder", out, errno);
  if (!S_ISDIR(info.st_mode))
    failFile("Cannot open folder", out, ENOTDIR);

  WriteCounts counts;
  struct Change {
    const ProjectFile* file;
    std::string target;
  };
  std::vector<Change> changes;
  for (const ProjectFile& file : files) {
    const std::string target = out + "/" + file.path;
    const std::optional<std::string> existing = existingText(target);
    if (existing == file.text) {
      ++counts.unchanged;
      continue;
    }
    if (existing && !force)
      throw Failure("\"" + target + "\" holds other text than project writes; --force replaces it");
    changes.push_back({&file, target});
  }

  for (const Change& change : changes) {
    staging.makeFolders(out, change.file->path);
    staging.stage(change.target, change.file->text, calls);
  }
  staging.keep(calls);
  counts.written = static_cast<int>(changes.size());
  return counts;
}

}  // namespace tw
