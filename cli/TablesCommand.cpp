#include "cli/Cli.h"
#include "cli/Commands.h"

namespace tw {

// The names that --table takes from a source, one a line: for scripts, and for the bash
// completion of --table.
CommandResult runTables(const std::vector<std::string>& args, std::ostream&) {
  const Options options("tables", args, {{"--db", "--sql", "--data"}, {}});
  const std::string source = options.oneOf({"--db", "--sql", "--data"});
  const std::string path = *options.value(source);
  std::vector<std::string> notices;  // about the rest of the schema, which names no table
  const std::vector<SourceTable> tables =
      source == "--data" ? readDataFolder(path) : readSqlTables(path, notices);
  std::string names;
  for (const SourceTable& table : tables) names += table.name + "\n";
  return {names, kExitSuccess};
}

}  // namespace tw
