#pragma once

#include "model/Failure.h"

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

}  // namespace tw
