/*
 * Builds the messages of the program's failures and throws them, so none of the fail functions
 * returns to its caller.
 */
#include "model/Failure.h"

#include <cstring>

namespace tw {

namespace {

std::string systemDescription(int code) {
  std::string text = std::strerror(code);
  // Cuts everything after the last character not in the set. If there is no such character, npos +
  // 1 is 0 and the whole text is erased.
  text.erase(text.find_last_not_of(" \t\r\n.") + 1);
  return text;
}

}  // namespace

void failFile(const char* what, const std::string& path, int code) {
  throw Failure(std::string(what) + " \"" + path + "\". " + systemDescription(code));
}

void failListIndex(long long index) {
  throw Failure("List index out of bounds (" + std::to_string(index) + ")");
}

void failCreateFile(const std::string& path, int code) {
  failFile("Cannot create file", path, code);
}

void failOpenFile(const std::string& path, int code) {
  failFile("Cannot open file", path, code);
}

void failStreamWrite() {
  throw Failure("Stream write error");
}

}  // namespace tw
