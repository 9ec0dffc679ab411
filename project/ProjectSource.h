#pragma once

#include <string>
#include <vector>

#include "project/TableFindings.h"
#include "project/TableSources.h"
#include "schema/SchemaImport.h"

namespace tw {

// A finding about a table of the project, with the file it came from.
struct ProjectWarning {
  std::string file;
  Finding finding;
};

// One statement of the schema and the file it came from, for the warnings about its table.
struct SourceStatement {
  SchemaStatement statement;
  std::string origin;
};

// What a project is made from: the statements that define its schema, in the source's order,
// and the version its database is at.
struct ProjectSource {
  std::vector<SourceStatement> statements;
  int userVersion = 0;
};

// A database's or an SQL file's schema: its own statements, as SQLite holds them.
ProjectSource sourceOfSchema(const ImportedSchema& schema, const std::string& path);

// The tables of a Data folder, which hold no SQL: each becomes the CREATE TABLE statement that
// project has always written for it, the Create page's with its names quoted where SQL needs
// it. A table SQLite refuses, or whose name an earlier table already takes, is left out with a
// warning.
ProjectSource sourceOfDataTables(const std::vector<SourceTable>& tables,
                                 std::vector<ProjectWarning>& warnings);

// The CREATE TABLE statement of a table file's entries: names in lower case as the window writes
// them, in double quotes where SQL cannot take them bare, and each type in capitals as given.
std::string dataTableCreateStatement(std::string_view tableName,
                                     const std::vector<std::string>& entries);

}  // namespace tw
