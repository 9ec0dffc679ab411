#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "schema/SchemaImport.h"

namespace tw {

// Where a front end takes tables from: a file, told by its content (an SQLite database, SQL
// text or a table file), or SQL text it holds itself, such as the clipboard's.
struct TableInput {
  static TableInput file(std::string path) { return {std::move(path), std::nullopt}; }
  static TableInput sql(std::string_view text) { return {{}, text}; }

  std::string path;  // the file; empty for text
  std::optional<std::string_view> sqlText;
};

// The one way from a front end to the tables of a database, of SQL text or of a table file: the
// window's imports and the command line's sources alike. Each table keeps every notice, those
// about its names marked; its origin is the file. Raises tw::Failure as the importer does.
ImportedSchema readTables(const TableInput& input);

// The table in one table file. Raises tw::Failure "Cannot open file ..." as Load does.
ImportedTable readTableFromFile(const std::string& path, std::string_view tableName);

// The table's file in a Data folder, found by name as Load finds it. Raises tw::Failure when the
// folder or the file is missing, since a script has no window in which nothing could happen.
ImportedTable readTableFromData(const std::string& folder, std::string_view tableName);

// One table of a database or an SQL file, found by name as SQLite finds it, without regard to
// the case of ASCII letters. Raises tw::Failure naming the tables there are when it is missing.
ImportedTable findTable(std::vector<ImportedTable> tables, std::string_view tableName,
                        const std::string& path);

// Every table file of a Data folder, in the order of their names. A file holds no table name, so
// each table is named by its file name in lower case: PERSON.txt gives person.
std::vector<ImportedTable> readDataFolder(const std::string& folder);

}  // namespace tw
