#include "cli/Cli.h"
#include "cli/Commands.h"
#include "project/TableFindings.h"

#include <algorithm>

namespace tw {

CommandResult runCheck(const std::vector<std::string>& args, std::ostream& err) {
  // With two schemas, check reports what the upgrade from one to the other does to data.
  const bool upgrade = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return arg == "--from" || arg.starts_with("--from=") || arg == "--to" ||
           arg.starts_with("--to=");
  });
  if (upgrade)
    return runUpgradeCheck(args, err);
  const Options options("check", args, {kTableOptions, {}});
  const SourceTable table = readNamedTable("check", options);
  reportNotices(err, table);
  bool failing = false;
  for (const Finding& finding : tableFindings(table.name, table.entries, table.facts)) {
    err << findingLine(table.origin, finding) << "\n";
    failing = failing || finding.error;
  }
  return {"", failing ? kExitInputError : kExitSuccess};
}

}  // namespace tw
