#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/FindingsJson.h"
#include "project/TableFindings.h"

namespace tw {

CommandResult runCheck(const std::vector<std::string>& args, std::ostream& err) {
  std::set<std::string> withValue = kTableOptions;
  withValue.insert("--format");
  const Options options("check", args, {withValue, {}});
  const std::string format = options.value("--format").value_or("text");
  if (format != "text" && format != "json")
    throw UsageError("check: --format takes text or json, not '" + format + "'");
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
