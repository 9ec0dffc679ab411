#include "cli/Cli.h"
#include "cli/Commands.h"
#include "project/TableFindings.h"

namespace tw {

CommandResult runCheck(const std::vector<std::string>& args, std::ostream& err) {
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
