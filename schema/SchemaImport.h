#pragma once

#include "schema/SchemaFacts.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// One sentence of what an import noticed about a table.
struct TableNotice {
  std::string text;
  // About a name that the written Java or SQL cannot take as it stands: the window shows it,
  // while check and project find the same themselves and word it their own way.
  bool aboutName = false;
};

// One table as the front ends hand it to the core, whichever source it came from.
struct ImportedTable {
  // The table's name as the schema holds it.
  std::string name;
  // Its fields as field entries: type, "=", name; in column order.
  std::vector<std::string> entries;
  // The file it was read from, so that a finding can name the place; empty for SQL text.
  std::string origin;
  // What the import noticed about this table, one sentence each.
  std::vector<TableNotice> notices;
  // The table as SQLite holds it, for the writers that recreate it whole; none for a table file.
  TableFacts facts;
};

// What an import passed over outside the tables, counted.
struct SkippedObjects {
  int views = 0;
  int virtualTables = 0;    // with the tables each keeps for itself
  int frameworkTables = 0;  // the tables Android and Room add to an app's database
  int statements = 0;       // of SQL text: about rows, or about tables the text does not define
};

struct ImportedSchema {
  // In the schema's order.
  std::vector<ImportedTable> tables;
  // What was skipped outside the tables (views, virtual tables, ...), one sentence each.
  std::vector<std::string> notices;
  // The statements that recreate the schema, views, indexes and triggers included.
  std::vector<SchemaStatement> statements;
  int userVersion = 0;
  SkippedObjects skipped;
};

// The notice of SQL text's statements that were skipped, the number of them given.
std::string skippedStatements(int count);

// What `notices` says in one sentence of counts, for a reader who looks at one table; empty
// when nothing was skipped.
std::string skippedInBrief(const SkippedObjects& skipped);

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

// A file told apart by its content, whatever its name: a database by SQLite's header, one of the
// window's table files (lines of TYPE=name, no ";"), which gives one table named after the file
// as Load names it, and else SQL text.
ImportedSchema importSchemaFile(const std::string& path);

}  // namespace tw
