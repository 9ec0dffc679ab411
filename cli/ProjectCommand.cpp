#include "cli/Cli.h"
#include "cli/Commands.h"

namespace tw {

CommandResult runProject(const std::vector<std::string>& args, std::ostream&) {
  const Options options("project", args,
                        {{"--db", "--sql", "--data", "--package", "--out"}, {"--force"}});
  throw UsageError("project: not available yet");
}

}  // namespace tw
