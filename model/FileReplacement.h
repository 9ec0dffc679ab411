#pragma once

#include "model/SystemCalls.h"

#include <sys/types.h>

#include <string>
#include <string_view>

namespace tw {

// Gives `file` the bytes of `text` as an ordinary overwrite would, except that the file holds
// at every instant either all its old bytes or all the new ones:
// - a symbolic link is written through, its target getting the new content in its own folder;
// - a file the user may not write is refused, as an overwrite would refuse it; a replaced file
//   keeps its owner and permissions;
// - the new content is written to an unnamed file, named only once it is on the disk and
//   renamed over the old one at once, so a kill leaves nothing behind but in that instant; on a
//   file system without unnamed files it is written under that same name, and whatever a killed
//   save left under it is removed by the next save of the file.
// Raises tw::Failure naming `file`: "Stream write error" when the text did not all reach the
// file (a full disk, a file size limit), "Cannot create file ..." for any other refusal.
void replaceFileContent(const std::string& file, std::string_view text,
                        SystemCalls& calls = systemCalls());

// The first half of replaceFileContent, for several files that are to change together: the new
// content is on the disk under its hidden name beside the file, and commit() renames it over the
// file and makes the rename last. Staged content not committed is removed when the object ends.
// Raises tw::Failure as replaceFileContent does.
class StagedContent {
 public:
  StagedContent(const std::string& file, std::string_view text, SystemCalls& calls = systemCalls());
  StagedContent(const StagedContent&) = delete;
  StagedContent& operator=(const StagedContent&) = delete;
  ~StagedContent();

  void commit();

 private:
  // Removes the temporary, once named, unless it was renamed; a member, so that it also does
  // when the constructor fails.
  struct Leftover {
    SystemCalls& calls;
    const Descriptor& folder;
    const std::string& name;
    bool named = false;
    ~Leftover() {
      if (named)
        calls.unlinkat(folder.get(), name.c_str(), 0);
    }
  };

  SystemCalls& calls_;
  std::string file_;
  std::string name_;
  std::string temporary_;
  Descriptor folder_;
  Leftover leftover_;
};

// Writes all of `text` to `fd`, going on after interruptions. Raises tw::Failure "Stream write
// error" when fewer bytes reach the file; a write past the file size limit fails so instead of
// ending the program.
void writeAll(int fd, std::string_view text, SystemCalls& calls = systemCalls());

// The permissions the system gives a file created now: 0666 less the umask.
mode_t newFileMode();

}  // namespace tw
