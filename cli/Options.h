#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

// A command line that the program cannot run; its message is one line naming the problem.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The options one command takes: those followed by a value, the bare switches, and those of
// the first kind that may be given more than once.
struct OptionRules {
  std::set<std::string> withValue;
  std::set<std::string> switches;
  std::set<std::string> repeatable = {};
};

// A command's options as given: "--name VALUE" or "--name=VALUE", each at most once unless it is
// repeatable. Raises UsageError for anything else, an unknown option, a missing value or a stray
// argument.
class Options {
 public:
  Options(const std::string& command, const std::vector<std::string>& args,
          const OptionRules& rules);

  std::optional<std::string> value(const std::string& name) const;
  // Every value of a repeatable option, in the order given.
  std::vector<std::string> values(const std::string& name) const;
  std::string required(const std::string& name) const;
  bool has(const std::string& name) const { return given_.count(name) != 0; }

  // The one option of `names` that was given; raises UsageError for none or several.
  std::string oneOf(const std::vector<std::string>& names) const;

 private:
  std::string command_;
  std::map<std::string, std::string> values_;
  std::map<std::string, std::vector<std::string>> repeated_;
  std::set<std::string> given_;
};

}  // namespace tw
