#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace tw {

// What a read of an open file brought: the bytes, and the system's code for the error that
// stopped it, 0 when it reached the end or the number of bytes asked for.
struct BytesRead {
  std::string bytes;
  int error = 0;
};

// The bytes of `fd` from where it stands to the end of its file, at most `most` of them, read on
// after interruptions.
BytesRead readFrom(int fd, std::size_t most = std::numeric_limits<std::size_t>::max());

// Every byte of the file at `file`. Raises tw::Failure "Cannot open file ..." when it cannot be
// opened or read (a folder included).
std::string readWholeFile(const std::string& file);

}  // namespace tw
