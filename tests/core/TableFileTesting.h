/*
 * Gives tests that work on table files their disk helpers: byte-exact reading and writing, folder
 * listings, field lists built from entry lines, and two guards that undo their effect when they go
 * out of scope. A test creates a TemporaryFolder first and builds its paths from path(). A
 * LoweredLimit belongs in a block of its own around the one call that should fail, because it acts
 * on the whole process.
 */
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/FieldList.h"
#include "tests/core/FailureTesting.h"

namespace tw::testing {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

inline const Strings kPerson = {"INTEGER PRIMARY KEY=id", "TEXT=name"};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Directory iteration has no defined order, so the names are sorted to make them comparable with a
// fixed list.
inline Strings namesIn(const std::string& folder) {
  Strings names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline FieldList listOf(Strings entries) {
  FieldList fields;
  fields.ReplaceEntries(std::move(entries));
  return fields;
}

// A fresh folder under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the same
    // string holds the folder's name afterwards.
    std::string pattern = (fs::temp_directory_path() / "TableFilesTest.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    path_ = pattern;
  }
  // A copy would remove the same folder a second time, while the other object still relied on it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { fs::remove_all(path_); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Lowers a soft limit of this process while it lives. Unlike file permissions, the limits hold
// for root as well.
class LoweredLimit {
 public:
  LoweredLimit(int resource, rlim_t soft) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    lowered.rlim_cur = soft;
    setrlimit(resource_, &lowered);
  }
  LoweredLimit(const LoweredLimit&) = delete;
  LoweredLimit& operator=(const LoweredLimit&) = delete;
  ~LoweredLimit() { setrlimit(resource_, &saved_); }

 private:
  int resource_;
  rlimit saved_;
};

}  // namespace tw::testing
