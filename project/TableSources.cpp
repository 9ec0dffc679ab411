#include "project/TableSources.h"

#include "model/Failure.h"
#include "model/FieldList.h"
#include "model/TableFiles.h"
#include "schema/NameChecks.h"
#include "schema/SchemaImport.h"
#include "text/TextForms.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {

namespace fs = std::filesystem;

void requireFolder(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error))
    throw Failure("No Data folder \"" + folder + "\"");
}

// The importer's notices about names that Java or SQL cannot take say what check finds and
// what project adapts, in words of their own; the tables keep the other notices.
std::vector<std::string> noticesBeyondNames(const ImportedTable& table, ScratchDatabase& scratch) {
  auto quoted = [](std::string_view name) { return "\"" + std::string(name) + "\""; };
  std::vector<std::optional<std::string>> nameNotices = {
      nameProblem("The table " + quoted(table.name), table.name, scratch)};
  FieldList fields;
  fields.ReplaceEntries(table.entries);
  for (int r = 1; r < fields.RowCount(); ++r) {
    const std::string_view name = fields.RowCells(r).name;
    nameNotices.push_back(nameProblem("The column " + quoted(name), name, scratch));
  }
  std::vector<std::string> kept;
  for (const std::string& notice : table.notices) {
    if (std::find(nameNotices.begin(), nameNotices.end(), notice) == nameNotices.end())
      kept.push_back(notice);
  }
  return kept;
}

std::vector<SourceTable> tablesOf(const ImportedSchema& schema, const std::string& path,
                                  std::vector<std::string>& notices) {
  ScratchDatabase scratch;
  std::vector<SourceTable> tables;
  for (const ImportedTable& table : schema.tables)
    tables.push_back(
        {table.name, table.entries, path, noticesBeyondNames(table, scratch), table.facts});
  notices.insert(notices.end(), schema.notices.begin(), schema.notices.end());
  return tables;
}

}  // namespace

std::vector<SourceTable> readDatabaseTables(const std::string& path,
                                            std::vector<std::string>& notices) {
  // Told apart by content, as the window tells a dropped file: a file of SQL text named app.db
  // reads as the SQL it holds.
  return tablesOf(importSchemaFile(path), path, notices);
}

std::vector<SourceTable> readSqlTables(const std::string& path, std::vector<std::string>& notices) {
  return tablesOf(importSchemaFile(path), path, notices);
}

SourceTable findTable(std::vector<SourceTable> tables, std::string_view tableName,
                      const std::string& path) {
  const std::string wanted = upper(trim(tableName));
  std::string names;
  for (SourceTable& table : tables) {
    if (upper(table.name) == wanted)
      return std::move(table);
    names += (names.empty() ? "" : ", ") + table.name;
  }
  throw Failure("No table " + trim(tableName) + " in \"" + path + "\" (its tables: " + names + ")");
}

SourceTable readTableFromFile(const std::string& path, std::string_view tableName) {
  return {std::string(tableName), readTableFile(path), path, {}, {}};
}

SourceTable readTableFromData(const std::string& folder, std::string_view tableName) {
  requireFolder(folder);
  checkTableName(tableName);
  const std::string file = tableFile(folder, tableName);
  std::error_code error;
  if (!fs::is_regular_file(file, error))
    throw Failure("No table " + trim(tableName) + " in \"" + folder + "\": no file \"" + file +
                  "\"");
  return readTableFromFile(file, tableName);
}

std::vector<SourceTable> readDataFolder(const std::string& folder) {
  requireFolder(folder);
  std::vector<std::string> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code typeError;
    if (path.extension() == ".txt" && it->is_regular_file(typeError))
      files.push_back(path.string());
  }
  if (error)
    throw Failure("Cannot open folder \"" + folder + "\". " + error.message());
  std::sort(files.begin(), files.end());
  std::vector<SourceTable> tables;
  for (const std::string& file : files)
    tables.push_back(readTableFromFile(file, lower(fs::path(file).stem().string())));
  return tables;
}

}  // namespace tw
