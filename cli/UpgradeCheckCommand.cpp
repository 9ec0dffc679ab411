#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/UpgradeOptions.h"
#include "migrate/UpgradeReport.h"

namespace tw {

CommandResult runUpgradeCheck(const std::vector<std::string>& args, std::ostream& err) {
  const Options options("check", args,
                        {{"--from", "--to", "--min-sdk", "--rename", "--rename-table", "--fill"},
                         {"--allow-drop"},
                         {"--rename", "--rename-table", "--fill"}});
  const std::string fromPath = options.required("--from");
  const std::string toPath = options.required("--to");
  const UpgradeHints hints = upgradeHints("check", options);
  const ImportedSchema before = upgradeSide("--from", fromPath);
  const ImportedSchema after = upgradeSide("--to", toPath);
  bool failing = false;
  for (const UpgradeFinding& finding : upgradeFindings(before, after, hints)) {
    err << toPath << (finding.error ? ": error: " : ": warning: ")
        << (finding.table.empty() ? "" : "table '" + finding.table + "': ") << finding.message
        << "\n";
    failing = failing || finding.error;
  }
  return {"", failing ? kExitInputError : kExitSuccess};
}

}  // namespace tw
