#include "model/FileReading.h"

#include "model/Failure.h"
#include "model/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tw {

BytesRead readFrom(int fd, std::size_t most) {
  BytesRead read;
  char buffer[16384];
  while (read.bytes.size() < most) {
    const std::size_t wanted = std::min(sizeof buffer, most - read.bytes.size());
    const ssize_t count = ::read(fd, buffer, wanted);
    if (count < 0 && errno == EINTR)
      continue;
    if (count < 0) {
      read.error = errno;
      break;
    }
    if (count == 0)
      break;
    read.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return read;
}

std::string readWholeFile(const std::string& file) {
  Descriptor in(systemCalls(), open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0)
    failOpenFile(file, errno);
  BytesRead read = readFrom(in.get());
  if (read.error != 0)
    failOpenFile(file, read.error);
  return std::move(read.bytes);
}

}  // namespace tw
