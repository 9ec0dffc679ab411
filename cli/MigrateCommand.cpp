#include "cli/Cli.h"
#include "cli/Commands.h"
#include "cli/UpgradeOptions.h"
#include "migrate/Rehearsal.h"
#include "migrate/StepClass.h"
#include "migrate/UpgradePlan.h"
#include "model/Failure.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWriting.h"
#include "schema/SchemaImport.h"

namespace tw {

namespace {

// The versions come from the flags, or else from each side's user_version; a schema that has
// none (SQL without PRAGMA user_version) is version 1, or the one after --from's.
std::pair<int, int> versions(const Options& options, const ImportedSchema& before,
                             const ImportedSchema& after) {
  const auto flag = [&](const char* name) {
    const auto value = options.value(name);
    return value ? wholeNumber("migrate", name, *value, 1) : 0;
  };
  int from = flag("--from-version");
  if (from == 0)
    from = before.userVersion > 0 ? before.userVersion : 1;
  int to = flag("--to-version");
  if (to == 0)
    to = after.userVersion > 0 ? after.userVersion : from + 1;
  if (to != from + 1)
    throw Failure("--to is version " + std::to_string(to) + " and --from version " +
                  std::to_string(from) +
                  ": each step goes from one version to the next; run migrate once per version");
  return {from, to};
}

}  // namespace

CommandResult runMigrate(const std::vector<std::string>& args, std::ostream&) {
  const Options options(
      "migrate", args,
      {{"--from", "--to", "--package", "--out", "--min-sdk", "--rename", "--rename-table", "--fill",
        "--from-version", "--to-version", "--rehearse"},
       {"--allow-drop", "--force"},
       {"--rename", "--rename-table", "--fill"}});
  const std::string fromPath = options.required("--from");
  const std::string toPath = options.required("--to");
  const std::string package = options.required("--package");
  if (!isJavaPackage(package))
    throw UsageError("migrate: --package '" + package + "' is not a Java package name");
  const std::string out = options.required("--out");
  if (out.empty())
    throw UsageError("migrate: --out needs a folder");
  const UpgradeHints hints = upgradeHints("migrate", options);

  const ImportedSchema before = upgradeSide("--from", fromPath);
  const ImportedSchema after = upgradeSide("--to", toPath);
  const auto [from, to] = versions(options, before, after);
  const UpgradeStep step = planUpgrade(before, after, hints);

  // The rows of a real database say what the schemas cannot: the report goes to standard output
  // once the step is written.
  std::string report;
  if (const auto database = options.value("--rehearse")) {
    try {
      for (const TableCount& count : rehearseUpgrade(*database, before, step, hints.tableRenames))
        report += count.table + ": " +
                  (count.before ? std::to_string(*count.before) + " rows before" : "new") + ", " +
                  (count.after ? std::to_string(*count.after) + " after" : "dropped") + "\n";
    } catch (const Failure& failure) {
      throw Failure("--rehearse " + *database + ": " + failure.what());
    }
  }

  std::string folder = package;
  for (char& c : folder) c = c == '.' ? '/' : c;
  writeProject(out, {{folder + "/" + stepClassName(to) + ".java", stepClass(step, package, to)}},
               options.has("--force"));
  return {report, kExitSuccess};
}

}  // namespace tw
