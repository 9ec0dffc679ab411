#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/FindingsJson.h"
#include "project/TableFindings.h"

#include <algorithm>

namespace tw {

std::string checkFormat(const Options& options) {
  const std::string format = options.value("--format").value_or("text");
  if (format != "text" && format != "json")
    throw UsageError("check: --format takes text or json, not '" + format + "'");
  return format;
}

CommandResult runCheck(const std::vector<std::string>& args, std::ostream& err) {
  // With two schemas, check reports what the upgrade from one to the other does to data.
  const bool upgrade = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
    return arg == "--from" || arg.starts_with("--from=") || arg == "--to" ||
           arg.starts_with("--to=");
  });
  if (upgrade)
    return runUpgradeCheck(args, err);
  std::set<std::string> withValue = kTableOptions;
  withValue.insert("--format");
  const Options options("check", args, {withValue, {}});
  const std::string format = checkFormat(options);
  const ImportedTable table = readNamedTable("check", options);
  std::vector<FileFinding> findings;
  for (Finding& notice : noticeFindings(table)) findings.push_back({table.origin, notice});
  bool failing = false;
  for (Finding& finding : tableFindings(table.name, table.entries, table.facts)) {
    failing = failing || finding.error;
    findings.push_back({table.origin, std::move(finding)});
  }
  const int status = failing ? kExitInputError : kExitSuccess;
  if (format == "json")
    return {findingsJson(findings), status};
  for (const auto& [file, finding] : findings) err << findingLine(file, finding) << "\n";
  return {"", status};
}

}  // namespace tw
