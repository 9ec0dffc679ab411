#include "project/TableSources.h"

#include "model/Failure.h"
#include "model/TableFiles.h"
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

}  // namespace

ImportedSchema readTables(const TableInput& input) {
  ImportedSchema schema =
      input.sqlText ? importSqlText(*input.sqlText) : importSchemaFile(input.path);
  for (ImportedTable& table : schema.tables) table.origin = input.path;
  return schema;
}

ImportedTable findTable(std::vector<ImportedTable> tables, std::string_view tableName,
                        const std::string& path) {
  const std::string wanted = upper(trim(tableName));
  std::string names;
  for (ImportedTable& table : tables) {
    if (upper(table.name) == wanted)
      return std::move(table);
    names += (names.empty() ? "" : ", ") + table.name;
  }
  throw Failure("No table " + trim(tableName) + " in \"" + path + "\" (its tables: " + names + ")");
}

ImportedTable readTableFromFile(const std::string& path, std::string_view tableName) {
  return {std::string(tableName), readTableFile(path), path, {}, {}};
}

ImportedTable readTableFromData(const std::string& folder, std::string_view tableName) {
  requireFolder(folder);
  checkTableName(tableName);
  const std::string file = tableFile(folder, tableName);
  std::error_code error;
  if (!fs::is_regular_file(file, error))
    throw Failure("No table " + trim(tableName) + " in \"" + folder + "\": no file \"" + file +
                  "\"");
  return readTableFromFile(file, tableName);
}

std::vector<ImportedTable> readDataFolder(const std::string& folder) {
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
  std::vector<ImportedTable> tables;
  for (const std::string& file : files)
    tables.push_back(readTableFromFile(file, lower(fs::path(file).stem().string())));
  return tables;
}

}  // namespace tw
