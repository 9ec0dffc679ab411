#pragma once

#include "schema/SchemaFacts.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ImportedTable {
  // The table's name as the schema holds it.
  std::string name;
  // Its fields as field entries: type, "=", name; in column order.
  std::vector<std::string> entries;
  // What the import noticed about this table, one sentence each.
  std::vector<std::string> notices;
  // The table as SQLite holds it, for the writers that recreate it whole.
  TableFacts facts;
};

struct ImportedSchema {
  // In the schema's order.
  std::vector<ImportedTable> tables;
  // What was skipped outside the tables (views, virtual tables, ...).
  std::vector<std::string> notices;
  // The statements that recreate the schema, views, indexes and triggers included.
  std::vector<SchemaStatement> statements;
  int userVersion = 0;
};

// The tables of an SQLite database file, read without writing, journaling or locking out the
// file. Raises tw::Failure with a clear message: not a regular file, not a database, corrupt,
// locked for longer than a moment, or holding no table.
ImportedSchema importDatabaseFile(const std::string& path);

// A copy of the database file at `copy` (a file that does not exist yet), made by VACUUM INTO
// while the file is read as importDatabaseFile reads it: never opened for writing. Raises
// tw::Failure as importDatabaseFile does, or when the copy cannot be written.
void copyDatabaseFile(const std::string& path, const std::string& copy);

// The tables that SQL text defines, run in a private in-memory database that admits only the
// statements that define a schema. Raises tw::Failure naming the line of a refused or malformed
// statement, or when the text defines no table.
ImportedSchema importSqlText(std::string_view sql);

// A file that is either a database or SQL text, told apart by the database header.
ImportedSchema importSchemaFile(const std::string& path);

}  // namespace tw
