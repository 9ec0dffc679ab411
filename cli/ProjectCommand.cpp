#include "cli/Cli.h"
#include "cli/Commands.h"
#include "java/JavaFiles.h"
#include "model/Failure.h"
#include "project/MigrationSteps.h"
#include "project/ProjectDescription.h"
#include "project/ProjectWriting.h"
#include "schema/SchemaImport.h"
#include "text/TextForms.h"

#include <charconv>

namespace tw {

namespace {

// The database is named after its file; a schema from text or table files after the package.
std::string databaseName(const std::string& source, const std::string& path,
                         const std::string& package) {
  if (source == "--db")
    return path.substr(path.rfind('/') + 1);
  return lower(package.substr(package.rfind('.') + 1)) + ".db";
}

std::optional<int> versionAsked(const Options& options) {
  const std::optional<std::string> text = options.value("--version");
  if (!text)
    return std::nullopt;
  int version = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), version);
  if (error != std::errc() || end != text->data() + text->size() || version < 1)
    throw UsageError("project: --version '" + *text + "' is not a whole number from 1 on");
  return version;
}

ProjectSource readSource(const std::string& source, const std::string& path,
                         std::vector<ProjectWarning>& warnings) {
  if (source == "--data")
    return sourceOfDataTables(readDataFolder(path), warnings);
  return sourceOfSchema(source == "--db" ? importDatabaseFile(path) : importSchemaFile(path), path);
}

}  // namespace

CommandResult runProject(const std::vector<std::string>& args, std::ostream& err) {
  const Options options(
      "project", args,
      {{"--db", "--sql", "--data", "--package", "--out", "--version"}, {"--force"}});
  const std::string source = options.oneOf({"--db", "--sql", "--data"});
  const std::string path = *options.value(source);
  const std::string package = options.required("--package");
  if (!isJavaPackage(package))
    throw UsageError("project: --package '" + package + "' is not a Java package name");
  const std::string out = options.required("--out");
  if (out.empty())
    throw UsageError("project: --out needs a folder");
  const std::optional<int> version = versionAsked(options);

  std::vector<ProjectWarning> warnings;
  const ProjectSource schema = readSource(source, path, warnings);
  const ProjectSettings settings{databaseName(source, path, package), version,
                                 upgradeStepsIn(out + "/" + packageFolder(package))};
  const ProjectDescription project = describeProject(schema, settings, warnings);
  for (const ProjectWarning& warning : warnings)
    err << findingLine(warning.file, warning.finding) << "\n";
  if (project.tables.empty())
    throw Failure("No table to write: every table was left out");
  writeProject(out, javaFiles(project, package), options.has("--force"));
  return {"", kExitSuccess};
}

}  // namespace tw
