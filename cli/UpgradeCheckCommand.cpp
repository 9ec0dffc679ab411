#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/FindingsJson.h"
#include "cli/UpgradeOptions.h"
#include "migrate/UpgradeReport.h"

namespace tw {

CommandResult runUpgradeCheck(const std::vector<std::string>& args, std::ostream& err) {
  const Options options(
      "check", args,
      {{"--from", "--to", "--min-sdk", "--rename", "--rename-table", "--fill", "--format"},
       {"--allow-drop"},
       {"--rename", "--rename-table", "--fill"}});
  const std::string format = checkFormat(options);
  const std::string fromPath = options.required("--from");
  const std::string toPath = options.required("--to");
  const UpgradeHints hints = upgradeHints("check", options);
  const ImportedSchema before = upgradeSide("--from", fromPath);
  const ImportedSchema after = upgradeSide("--to", toPath);
  // Each is about --to, as a table's finding is about its file: the table it names, if any, opens
  // its message.
  std::vector<FileFinding> findings;
  bool failing = false;
  for (const UpgradeFinding& upgrade : upgradeFindings(before, after, hints)) {
    failing = failing || upgrade.error;
    const std::string table =
        upgrade.table.empty() ? "" : upgrade.kind + " '" + upgrade.table + "': ";
    findings.push_back({toPath, {0, upgrade.error, table + upgrade.message, upgrade.code}});
  }
  const int status = failing ? kExitInputError : kExitSuccess;
  if (format == "json")
    return {findingsJson(findings), status};
  for (const auto& [file, finding] : findings) err << findingLine(file, finding) << "\n";
  return {"", status};
}

}  // namespace tw
