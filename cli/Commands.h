#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "project/TableFindings.h"
#include "project/TableSources.h"

namespace tw {

// What a command gives back: the text for standard output, written only when the whole command
// has succeeded, and its exit status. Diagnostics are written to `err` as they arise.
struct CommandResult {
  std::string out;
  int status = 0;
};

CommandResult runEmit(const std::vector<std::string>& args, std::ostream& err);
CommandResult runCheck(const std::vector<std::string>& args, std::ostream& err);
CommandResult runProject(const std::vector<std::string>& args, std::ostream& err);
CommandResult runMigrate(const std::vector<std::string>& args, std::ostream& err);
// check --from --to: what the upgrade between two schemas does to data, in check's format.
CommandResult runUpgradeCheck(const std::vector<std::string>& args, std::ostream& err);
CommandResult runTables(const std::vector<std::string>& args, std::ostream& err);

// check's --format, text unless given: text or json. Raises UsageError for any other.
std::string checkFormat(const Options& options);

// The sources that emit and check read one table from.
inline const std::vector<std::string> kTableSources = {"--file", "--data", "--db", "--sql"};
inline const std::set<std::string> kTableOptions = {"--table", "--file", "--data", "--db", "--sql"};

// The table that --table names, from the one source given. Raises UsageError for a blank name.
ImportedTable readNamedTable(const std::string& command, const Options& options);

// What the importer noticed about a table, each as a warning of check's with its code, and written
// to `err` in check's format without it, for emit and project.
std::vector<Finding> noticeFindings(const ImportedTable& table);
void reportNotices(std::ostream& err, const ImportedTable& table);

}  // namespace tw
