#include "cli/Cli.h"
#include "cli/Commands.h"
#include "java/JavaFiles.h"
#include "kotlin/KotlinFiles.h"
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

// A database or SQL text, told apart by content as the window tells them; a table file holds no
// SQL and goes the way of a Data folder's tables.
ProjectSource readSource(const std::string& source, const std::string& path,
                         std::vector<ProjectWarning>& warnings, std::ostream& err) {
  if (source == "--data")
    return sourceOfDataTables(readDataFolder(path), warnings);
  const ImportedSchema schema = importSchemaFile(path);
  if (schema.skipped.statements > 0)
    err << path << ": warning: " << skippedStatements(schema.skipped.statements) << "\n";
  if (schema.statements.empty()) {
    const ImportedTable& table = schema.tables.front();
    return sourceOfDataTables({{table.name, table.entries, path, {}, {}}}, warnings);
  }
  return sourceOfSchema(schema, path);
}

}  // namespace

CommandResult runProject(const std::vector<std::string>& args, std::ostream& err) {
  const Options options(
      "project", args,
      {{"--db", "--sql", "--data", "--package", "--out", "--version", "--lang"}, {"--force"}});
  const std::string source = options.oneOf({"--db", "--sql", "--data"});
  const std::string path = *options.value(source);
  const std::string package = options.required("--package");
  if (!isJavaPackage(package))
    throw UsageError("project: --package '" + package + "' is not a Java package name");
  const std::string out = options.required("--out");
  if (out.empty())
    throw UsageError("project: --out needs a folder");
  const std::optional<int> version = versionAsked(options);
  const std::string lang = options.value("--lang").value_or("java");
  if (lang != "java" && lang != "kotlin")
    throw UsageError("project: --lang '" + lang + "' is neither java nor kotlin");
  const bool kotlin = lang == "kotlin";

  std::vector<ProjectWarning> warnings;
  const ProjectSource schema = readSource(source, path, warnings, err);
  const ProjectSettings settings{
      databaseName(source, path, package), version,
      kotlin ? upgradeStepsIn(out + "/" + packageFolder(package), {".java", ".kt"})
             : upgradeStepsIn(out + "/" + packageFolder(package))};
  const ProjectDescription project = describeProject(schema, settings, warnings);
  const std::vector<ProjectFile> files =
      kotlin ? kotlinFiles(project, package, warnings) : javaFiles(project, package);
  for (const ProjectWarning& warning : warnings)
    err << findingLine(warning.file, warning.finding) << "\n";
  if (project.tables.empty())
    throw Failure("No table to write: every table was left out");
  writeProject(out, files, options.has("--force"));
  return {"", kExitSuccess};
}

}  // namespace tw
