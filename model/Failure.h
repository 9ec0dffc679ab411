#pragma once

#include <stdexcept>
#include <string>

namespace tw {

// A failure of one of the program's own operations. It ends the running operation where it is
// raised; what was changed before stays. The window shows what() in its error box.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

// "List index out of bounds (%d)".
[[noreturn]] void failListIndex(long long index);

}  // namespace tw
