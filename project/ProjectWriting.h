#pragma once

#include <string>
#include <vector>

#include "model/SystemCalls.h"
#include "project/ProjectFiles.h"

namespace tw {

struct WriteCounts {
  int written = 0;
  int unchanged = 0;
};

// Writes the files under the folder `out`, creating the folders they need. A file that already
// holds its text is left as it is, bytes and time alike. A file that holds something else is
// replaced only with `force`; otherwise nothing at all is written and tw::Failure names it.
// `out` and the folders below it are made where missing. Every file is first staged whole beside
// its place, as Save stages a table file (replaceFileContent), and only once all are on the disk
// are they renamed over their places, each rename made lasting by its folder's fsync: a failure
// before the renames changes nothing, and removes the files and folders made so far; tw::Failure
// says what the system refused. A kill before the renames leaves at most the hidden staged
// files, which the next run removes; during them, some files old and some new.
WriteCounts writeProject(const std::string& out, const std::vector<ProjectFile>& files, bool force,
                         SystemCalls& calls = systemCalls());

}  // namespace tw
