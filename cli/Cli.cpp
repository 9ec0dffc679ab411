#include "cli/Cli.h"

#include "cli/Commands.h"
#include "cli/HelpTexts.h"
#include "model/Failure.h"
#include "project/TableFindings.h"
#include "text/TextForms.h"

#include <algorithm>
#include <map>
#include <new>

#ifndef TW_VERSION
#error "TW_VERSION names the program's version"
#endif

namespace tw {

namespace {

constexpr std::string_view kProgram = "tablewright-gen";
// The commands as the usage errors name them, in the order the help lists them.
constexpr std::string_view kCommandList = "emit, project, check, migrate or tables";

struct Command {
  CommandResult (*run)(const std::vector<std::string>&, std::ostream&);
  std::string_view help;
};

const std::map<std::string, Command, std::less<>> kCommands = {
    {"emit", {runEmit, kEmitHelp}},
    {"project", {runProject, kProjectHelp}},
    {"check", {runCheck, kCheckHelp}},
    {"migrate", {runMigrate, kMigrateHelp}},
    {"tables", {runTables, kTablesHelp}},
};

bool asksForHelp(const std::vector<std::string>& args) {
  return std::find(args.begin(), args.end(), "--help") != args.end();
}

}  // namespace

ImportedTable readNamedTable(const std::string& command, const Options& options) {
  const std::string name = options.required("--table");
  if (trim(name).empty())
    throw UsageError(command + ": --table needs a name that is not blank");
  const std::string source = options.oneOf(kTableSources);
  const std::string path = *options.value(source);
  if (source == "--file")
    return readTableFromFile(path, name);
  if (source == "--data")
    return readTableFromData(path, name);
  // The fields come from the schema; the name stays as typed, as the window's would.
  ImportedTable table = findTable(readTables(TableInput::file(path)).tables, name, path);
  table.name = name;
  return table;
}

std::vector<Finding> noticeFindings(const ImportedTable& table) {
  std::vector<Finding> findings;
  for (const TableNotice& notice : table.notices) {
    if (!notice.aboutName)  // check finds those itself, in words of its own
      findings.push_back(
          {0, false, "table '" + table.name + "': " + notice.text, kImportNoticeCode});
  }
  return findings;
}

void reportNotices(std::ostream& err, const ImportedTable& table) {
  for (Finding notice : noticeFindings(table)) {
    notice.code = {};  // codes are check's
    err << findingLine(table.origin, notice) << "\n";
  }
}

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandResult result;
  try {
    if (args.empty())
      throw UsageError("no command given (" + std::string(kCommandList) + "; see --help)");
    const std::string& first = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (first == "--help") {
      result.out = kProgramHelp;
    } else if (first == "--version") {
      result.out = std::string(kProgram) + " " + TW_VERSION + "\n";
    } else if (const auto command = kCommands.find(first); command != kCommands.end()) {
      result = asksForHelp(rest) ? CommandResult{std::string(command->second.help), kExitSuccess}
                                 : command->second.run(rest, err);
    } else {
      throw UsageError("unknown command '" + first + "' (" + std::string(kCommandList) +
                       "; see --help)");
    }
  } catch (const UsageError& usage) {
    err << kProgram << ": " << usage.what() << "\n";
    return kExitUsageError;
  } catch (const Failure& failure) {
    err << kProgram << ": " << failure.what() << "\n";
    return kExitInputError;
  } catch (const std::bad_alloc&) {
    err << kProgram << ": out of memory\n";
    return kExitInputError;
  } catch (const std::exception& unexpected) {
    // Whatever the system raised on the way still ends the run with one line, not an abort.
    err << kProgram << ": " << unexpected.what() << "\n";
    return kExitInputError;
  }
  out << result.out;
  out.flush();
  if (!out) {
    err << kProgram << ": cannot write to standard output\n";
    return kExitInputError;
  }
  return result.status;
}

}  // namespace tw
