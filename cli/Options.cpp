#include "cli/Options.h"

namespace tw {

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
      throw UsageError(command + ": unknown option " + name);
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
