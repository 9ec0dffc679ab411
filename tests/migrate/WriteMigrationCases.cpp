// Writes, for each case folder of upgrade fixtures, what the Java suite runs: the steps that
// tablewright-gen migrate writes from each version of the schema to the next, the data layer that
// tablewright-gen project then writes for the last version, and a class Case
// with every version's statements (what each version's onCreate runs), the rows an app wrote
// into the first version, and the hints given to migrate.
//
//   write_migration_cases CASES WORK
//
// A case folder holds v1.sql, v2.sql, ... (the schema of each version), rows.sql (one statement
// per line, run on version 1 with foreign keys on) and, optionally, args: lines "N ARG..." with
// the extra arguments of the step to version N. The case names go to WORK/cases.txt, and for the
// test on other SQLite versions, WORK/NAME.json holds the same statements and rows, the case's
// minimum SDK and its renamed tables.
#include "cli/Cli.h"
#include "schema/SchemaImport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty())
      out.push_back(line);
  return out;
}

std::string javaLiteral(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + "\"";
}

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string jsonArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& item : items) out += (out.size() > 1 ? ", " : "") + jsonString(item);
  return out + "]";
}

std::string javaArray(const std::vector<std::string>& items) {
  std::string out = "{";
  for (const std::string& item : items) out += "\n      " + javaLiteral(item) + ",";
  return out + "}";
}

// The hints of every step, as "TABLE.COLUMN=VALUE" or "OLD=NEW", by option.
std::vector<std::string> hints(const std::vector<std::vector<std::string>>& steps,
                               const std::string& option) {
  std::vector<std::string> out;
  for (const auto& args : steps)
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == option)
        out.push_back(args[i + 1]);
  return out;
}

void writeCase(const fs::path& folder, const fs::path& work) {
  const std::string name = folder.filename().string();
  int last = 1;
  while (fs::exists(folder / ("v" + std::to_string(last + 1) + ".sql"))) ++last;
  std::vector<std::vector<std::string>> stepArgs(last + 1);
  if (fs::exists(folder / "args"))
    for (const std::string& line : lines(readText(folder / "args"))) {
      std::istringstream words(line);
      int version = 0;
      words >> version;
      stepArgs.at(version).assign(std::istream_iterator<std::string>(words), {});
    }

  std::string versions;
  std::string jsonVersions;
  for (int v = 1; v <= last; ++v) {
    const auto schema = tw::importSqlText(readText(folder / ("v" + std::to_string(v) + ".sql")));
    std::vector<std::string> statements;
    for (const auto& statement : schema.statements) statements.push_back(statement.sql);
    versions += "\n    " + javaArray(statements) + ",";
    jsonVersions += (v > 1 ? ", " : "") + jsonArray(statements);
  }
  const std::vector<std::string> minSdk = hints(stepArgs, "--min-sdk");
  std::ofstream json(work / (name + ".json"), std::ios::binary);
  std::string renamedTables;
  for (const std::string& rename : hints(stepArgs, "--rename-table"))
    renamedTables += (renamedTables.empty() ? "" : ", ") +
                     jsonString(rename.substr(0, rename.find('='))) + ": " +
                     jsonString(rename.substr(rename.find('=') + 1));
  json << "{\"minSdk\": " << (minSdk.empty() ? "21" : minSdk.front()) << ", \"renamedTables\": {"
       << renamedTables << "}"
       << ", \"versions\": [" << jsonVersions
       << "], \"rows\": " << jsonArray(lines(readText(folder / "rows.sql"))) << "}\n";
  for (int v = 2; v <= last; ++v) {
    std::vector<std::string> args = {"migrate",
                                     "--from",
                                     (folder / ("v" + std::to_string(v - 1) + ".sql")).string(),
                                     "--to",
                                     (folder / ("v" + std::to_string(v) + ".sql")).string(),
                                     "--from-version",
                                     std::to_string(v - 1),
                                     "--to-version",
                                     std::to_string(v),
                                     "--package",
                                     "cases." + name,
                                     "--out",
                                     (work / "src").string()};
    args.insert(args.end(), stepArgs[v].begin(), stepArgs[v].end());
    std::ostringstream out;
    std::ostringstream err;
    if (tw::runCli(args, out, err) != 0)
      throw std::runtime_error(name + ", step to version " + std::to_string(v) + ": " + err.str());
  }
  // The app's data layer for the last version: its OpenHelper's onUpgrade runs the steps above.
  std::ostringstream out;
  std::ostringstream err;
  const std::string lastSchema = (folder / ("v" + std::to_string(last) + ".sql")).string();
  if (tw::runCli({"project", "--sql", lastSchema, "--package", "cases." + name, "--out",
                  (work / "src").string()},
                 out, err) != 0)
    throw std::runtime_error(name + ", project: " + err.str());
  std::ofstream java(work / "src" / "cases" / name / "Case.java", std::ios::binary);
  java << "package cases." << name << ";\n\n"
       << "public final class Case {\n"
       << "  public static final String[][] VERSIONS = {" << versions << "};\n"
       << "  public static final String[] ROWS = "
       << javaArray(lines(readText(folder / "rows.sql"))) << ";\n"
       << "  public static final String[] FILLS = " << javaArray(hints(stepArgs, "--fill")) << ";\n"
       << "  public static final String[] RENAMED_COLUMNS = "
       << javaArray(hints(stepArgs, "--rename")) << ";\n"
       << "  public static final String[] RENAMED_TABLES = "
       << javaArray(hints(stepArgs, "--rename-table")) << ";\n"
       << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_migration_cases CASES WORK\n";
    return 2;
  }
  try {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(argv[1])) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    std::ofstream list(fs::path(argv[2]) / "cases.txt");
    for (const fs::path& folder : folders) {
      writeCase(folder, argv[2]);
      list << folder.filename().string() << "\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "write_migration_cases: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
