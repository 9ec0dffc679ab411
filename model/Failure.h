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

// `what` + " \"%s\". %s": the file's path and the system's text for the error code, without the
// blanks, line ends and periods at its end; "Cannot create file" and "Cannot open file" below.
[[noreturn]] void failFile(const char* what, const std::string& path, int code);
[[noreturn]] void failCreateFile(const std::string& path, int code);
[[noreturn]] void failOpenFile(const std::string& path, int code);

// "Stream write error": fewer bytes reached the file than the text holds.
[[noreturn]] void failStreamWrite();

}  // namespace tw
