#include "cli/Cli.h"
#include "cli/Commands.h"
#include "model/Failure.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWriting.h"
#include "text/TextForms.h"

namespace tw {

namespace {

// The database is named after its file; a schema from text or table files after the package.
std::string databaseName(const std::string& source, const std::string& path,
                         const std::string& package) {
  if (source == "--db")
    return path.substr(path.rfind('/') + 1);
  return lower(package.substr(package.rfind('.') + 1)) + ".db";
}

}  // namespace

CommandResult runProject(const std::vector<std::string>& args, std::ostream& err) {
  const Options options("project", args,
                        {{"--db", "--sql", "--data", "--package", "--out"}, {"--force"}});
  const std::string source = options.oneOf({"--db", "--sql", "--data"});
  const std::string path = *options.value(source);
  const std::string package = options.required("--package");
  if (!isJavaPackage(package))
    throw UsageError("project: --package '" + package + "' is not a Java package name");
  const std::string out = options.required("--out");
  if (out.empty())
    throw UsageError("project: --out needs a folder");

  std::vector<std::string> notices;
  const std::vector<SourceTable> tables = source == "--data" ? readDataFolder(path)
                                          : source == "--db" ? readDatabaseTables(path, notices)
                                                             : readSqlTables(path, notices);
  for (const std::string& notice : notices) err << path << ": warning: " << notice << "\n";
  for (const SourceTable& table : tables) reportNotices(err, table);

  const Project project = buildProject(tables, package, databaseName(source, path, package));
  for (const ProjectWarning& warning : project.warnings)
    err << findingLine(warning.file, warning.finding) << "\n";
  if (project.files.empty())
    throw Failure("No table to write: every table was left out");
  writeProject(out, project.files, options.has("--force"));
  return {"", kExitSuccess};
}

}  // namespace tw
