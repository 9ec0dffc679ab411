#pragma once

#include <string>
#include <vector>

#include "project/ProjectFiles.h"

namespace tw {

struct WriteCounts {
  int written = 0;
  int unchanged = 0;
};

// Writes the files under the folder `out`, creating the folders they need. A file that already
// holds its text is left as it is, bytes and time alike. A file that holds something else is
// replaced only with `force`; otherwise nothing at all is written and tw::Failure names it.
// Every file is first written whole beside its place and then renamed over it, so each is either
// the old file or the new one; when writing fails, the files and folders made so far are removed
// and tw::Failure says what the system refused.
WriteCounts writeProject(const std::string& out, const std::vector<ProjectFile>& files, bool force);

}  // namespace tw
