#include "cli/Options.h"

#include <algorithm>
#include <string_view>

namespace tw {

namespace {

// How many letters to change, add, remove or swap with their neighbour to make `a` into `b`.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

// The option meant by a mistyped one, a slip of two letters at most away; empty when none is.
std::string closestOption(std::string_view typed, const OptionRules& rules) {
  std::string closest;
  std::size_t best = 3;
  for (const auto* names : {&rules.withValue, &rules.switches}) {
    for (const std::string& name : *names) {
      if (const std::size_t distance = editDistance(typed, name); distance < best) {
        best = distance;
        closest = name;
      }
    }
  }
  return closest;
}

}  // namespace

Options::Options(const std::string& command, const std::vector<std::string>& args,
                 const OptionRules& rules)
    : command_(command) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0 || arg == "--")
      throw UsageError(command + ": unexpected argument '" + arg + "'");
    const auto equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (rules.switches.count(name) != 0) {
      if (equals != std::string::npos)
        throw UsageError(command + ": " + name + " takes no value");
    } else if (rules.withValue.count(name) == 0) {
      const std::string meant = closestOption(name, rules);
      throw UsageError(command + ": unknown option " + name +
                       (meant.empty() ? "" : "; did you mean " + meant + "?"));
    }
    if (!given_.insert(name).second && rules.repeatable.count(name) == 0)
      throw UsageError(command + ": " + name + " given twice");
    if (rules.switches.count(name) != 0)
      continue;
    if (equals != std::string::npos) {
      values_[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      values_[name] = args[++i];
    } else {
      throw UsageError(command + ": " + name + " needs a value");
    }
    repeated_[name].push_back(values_[name]);
  }
}

std::optional<std::string> Options::value(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end())
    return std::nullopt;
  return found->second;
}

std::vector<std::string> Options::values(const std::string& name) const {
  const auto found = repeated_.find(name);
  return found == repeated_.end() ? std::vector<std::string>() : found->second;
}

std::string Options::required(const std::string& name) const {
  const auto found = value(name);
  if (!found)
    throw UsageError(command_ + ": " + name + " is required");
  return *found;
}

std::string Options::oneOf(const std::vector<std::string>& names) const {
  std::string chosen;
  std::string all;
  for (const std::string& name : names) {
    all += (all.empty() ? "" : " | ") + name;
    if (!has(name))
      continue;
    if (!chosen.empty())
      throw UsageError(command_ + ": " + chosen + " and " + name + " cannot be given together");
    chosen = name;
  }
  if (chosen.empty())
    throw UsageError(command_ + ": one of " + all + " is required");
  return chosen;
}

}  // namespace tw
