#pragma once

#include "project/TableFindings.h"

#include <string>
#include <vector>

namespace tw {

// A finding together with the file it is about, as check reports it.
struct FileFinding {
  std::string file;
  Finding finding;
};

// check's findings as one JSON array, for CI jobs and editors to filter and count: each an object
// of file, line (null for the table itself), severity ("error" or "warning"), code and message.
std::string findingsJson(const std::vector<FileFinding>& findings);

}  // namespace tw
