#include "cli/Cli.h"
#include "cli/Commands.h"
#include "migrate/Rehearsal.h"
#include "migrate/StepClass.h"
#include "migrate/UpgradePlan.h"
#include "migrate/UpgradeReport.h"
#include "model/Failure.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWriting.h"
#include "schema/SchemaImport.h"

#include <charconv>

namespace tw {

namespace {

struct Assignment {
  std::string table;
  std::string column;  // empty for a whole table
  std::string value;
};

// TABLE.COLUMN=VALUE, or with `dotted` false TABLE=VALUE.
Assignment assignment(const std::string& command, const std::string& option,
                      const std::string& text, bool dotted) {
  const std::size_t equals = text.find('=');
  const std::size_t dot = dotted ? text.find('.') : std::string::npos;
  const bool malformed = equals == std::string::npos || equals == 0 || equals + 1 == text.size() ||
                         (dotted && (dot == std::string::npos || dot == 0 || dot + 1 >= equals));
  if (malformed)
    throw UsageError(command + ": " + option + " '" + text + "' is not " +
                     (dotted ? "TABLE.COLUMN=" : "OLD=") + (option == "--fill" ? "VALUE" : "NEW"));
  if (!dotted)
    return {text.substr(0, equals), "", text.substr(equals + 1)};
  return {text.substr(0, dot), text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1)};
}

int number(const std::string& command, const std::string& option, const std::string& text,
           int least) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least)
    throw UsageError(command + ": " + option + " '" + text + "' is not a whole number from " +
                     std::to_string(least));
  return value;
}

UpgradeHints hintsOf(const std::string& command, const Options& options) {
  UpgradeHints hints;
  if (const auto minSdk = options.value("--min-sdk"))
    hints.minSdk = number(command, "--min-sdk", *minSdk, 1);
  for (const std::string& text : options.values("--rename")) {
    const Assignment rename = assignment(command, "--rename", text, true);
    hints.columnRenames[rename.table][rename.column] = rename.value;
  }
  for (const std::string& text : options.values("--rename-table")) {
    const Assignment rename = assignment(command, "--rename-table", text, false);
    hints.tableRenames[rename.table] = rename.value;
  }
  for (const std::string& text : options.values("--fill")) {
    const Assignment fill = assignment(command, "--fill", text, true);
    try {
      hints.fills[{fill.table, fill.column}] = sqlValue(fill.value);
    } catch (const Failure& failure) {
      throw Failure("--fill " + text + ": " + failure.what());
    }
  }
  hints.allowDrop = options.has("--allow-drop");
  return hints;
}

ImportedSchema readSide(const std::string& option, const std::string& path) {
  try {
    return importSchemaFile(path);
  } catch (const Failure& failure) {
    throw Failure(option + ": " + failure.what());
  }
}

// The versions come from the flags, or else from each side's user_version; a schema that has
// none (SQL without PRAGMA user_version) is version 1, or the one after --from's.
std::pair<int, int> versions(const Options& options, const ImportedSchema& before,
                             const ImportedSchema& after) {
  const auto flag = [&](const char* name) {
    const auto value = options.value(name);
    return value ? number("migrate", name, *value, 1) : 0;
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

CommandResult runUpgradeCheck(const std::vector<std::string>& args, std::ostream& err) {
  const Options options("check", args,
                        {{"--from", "--to", "--min-sdk", "--rename", "--rename-table", "--fill"},
                         {"--allow-drop"},
                         {"--rename", "--rename-table", "--fill"}});
  const std::string fromPath = options.required("--from");
  const std::string toPath = options.required("--to");
  const UpgradeHints hints = hintsOf("check", options);
  const ImportedSchema before = readSide("--from", fromPath);
  const ImportedSchema after = readSide("--to", toPath);
  bool failing = false;
  for (const UpgradeFinding& finding : upgradeFindings(before, after, hints)) {
    err << toPath << (finding.error ? ": error: " : ": warning: ")
        << (finding.table.empty() ? "" : "table '" + finding.table + "': ") << finding.message
        << "\n";
    failing = failing || finding.error;
  }
  return {"", failing ? kExitInputError : kExitSuccess};
}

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
  const UpgradeHints hints = hintsOf("migrate", options);

  const ImportedSchema before = readSide("--from", fromPath);
  const ImportedSchema after = readSide("--to", toPath);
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
