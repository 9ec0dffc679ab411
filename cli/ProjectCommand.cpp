#include "cli/Cli.h"
#include "cli/Commands.h"
#include "kotlin/KotlinProject.h"
#include "model/Failure.h"
#include "project/MigrationSteps.h"
#include "project/ProjectDescription.h"
#include "project/ProjectFiles.h"
#include "project/ProjectWriting.h"
#include "schema/SchemaImport.h"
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

// The Kotlin files, from the description of every table that the source's schema gives.
Project kotlinFiles(const std::string& source, const std::string& path, const std::string& package,
                    const std::string& out) {
  std::vector<ProjectWarning> warnings;
  const ProjectSource schema = source == "--data"
                                   ? sourceOfDataTables(readDataFolder(path), warnings)
                               : source == "--db" ? sourceOfSchema(importDatabaseFile(path), path)
                                                  : sourceOfSchema(importSchemaFile(path), path);
  std::string folder = package;
  for (char& c : folder) c = c == '.' ? '/' : c;
  const ProjectSettings settings{databaseName(source, path, package), std::nullopt,
                                 upgradeStepsIn(out + "/" + folder, {".java", ".kt"})};
  Project project = kotlinProject(describeProject(schema, settings, warnings), package);
  warnings.insert(warnings.end(), project.warnings.begin(), project.warnings.end());
  project.warnings = std::move(warnings);
  return project;
}

}  // namespace

CommandResult runProject(const std::vector<std::string>& args, std::ostream& err) {
  const Options options("project", args,
                        {{"--db", "--sql", "--data", "--package", "--out", "--lang"}, {"--force"}});
  const std::string source = options.oneOf({"--db", "--sql", "--data"});
  const std::string path = *options.value(source);
  const std::string package = options.required("--package");
  if (!isJavaPackage(package))
    throw UsageError("project: --package '" + package + "' is not a Java package name");
  const std::string out = options.required("--out");
  if (out.empty())
    throw UsageError("project: --out needs a folder");
  const std::string lang = options.value("--lang").value_or("java");
  if (lang != "java" && lang != "kotlin")
    throw UsageError("project: --lang '" + lang + "' is neither java nor kotlin");

  Project project;
  if (lang == "kotlin") {
    project = kotlinFiles(source, path, package, out);
  } else {
    std::vector<std::string> notices;
    const std::vector<SourceTable> tables = source == "--data" ? readDataFolder(path)
                                            : source == "--db" ? readDatabaseTables(path, notices)
                                                               : readSqlTables(path, notices);
    for (const std::string& notice : notices) err << path << ": warning: " << notice << "\n";
    for (const SourceTable& table : tables) reportNotices(err, table);
    project = buildProject(tables, package, databaseName(source, path, package));
  }
  for (const ProjectWarning& warning : project.warnings)
    err << findingLine(warning.file, warning.finding) << "\n";
  if (project.files.empty())
    throw Failure("No table to write: every table was left out");
  writeProject(out, project.files, options.has("--force"));
  return {"", kExitSuccess};
}

}  // namespace tw
