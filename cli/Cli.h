#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tw {

// Exit statuses of tablewright-gen.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputError = 1;  // unreadable input, or a finding that breaks the code
inline constexpr int kExitUsageError = 2;  // the command line itself is wrong

// Runs tablewright-gen with its arguments (the program name left out). The whole output is
// built before any of it is written, so `out` receives nothing when the run fails; diagnostics
// go to `err`.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw
