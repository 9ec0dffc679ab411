#pragma once

#include "model/Failure.h"

#include <filesystem>
#include <iterator>
#include <string>

namespace tw {

// The message of the tw::Failure that `operation` raises, or "(no failure)".
template <class Operation>
std::string failureOf(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "(no failure)";
}

// The descriptors the process holds open: an operation, failed or not, leaves their number as
// it was.
inline long openDescriptors() {
  namespace fs = std::filesystem;
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator());
}

}  // namespace tw
