#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

namespace tw {

// A column as SQLite itself reports it (PRAGMA table_xinfo), with nothing mapped or adapted.
struct ColumnFacts {
  std::string name;
  std::string declaredType;  // as declared; empty when the column has no type
  bool notNull = false;
  std::optional<std::string> defaultValue;  // the DEFAULT expression's text, as written
  int keyPart = 0;                          // 1-based place in the primary key, 0 outside it
  bool generated = false;                   // a VIRTUAL or STORED generated column
};

// A table as SQLite holds it: what the writers of whole files recreate and read from.
struct TableFacts {
  std::string sql;  // the CREATE TABLE statement as sqlite_schema holds it
  std::vector<ColumnFacts> columns;
  bool withoutRowid = false;
  // Whether the primary key is a single column that aliases the rowid (INTEGER PRIMARY KEY):
  // only then does SQLite pick its value on insert.
  bool keyIsRowid = false;
};

// One statement of the schema, in the order SQLite keeps them (sqlite_schema's rowid).
struct SchemaStatement {
  std::string type;  // "table", "index", "trigger" or "view"
  std::string name;
  std::string table;  // the table it belongs to (its own name for a table or a view)
  std::string sql;
};

// Whether the table's primary key aliases its rowid: exactly when the table has a rowid, the key
// is one column and SQLite made no index for it (every other key, "INT PRIMARY KEY" and
// "INTEGER PRIMARY KEY DESC" among them, is kept in an index of its own).
bool keyAliasesRowid(sqlite3* db, const std::string& table, bool withoutRowid);

// The facts of one table of the main schema, whose CREATE statement `sql` the caller has read with
// the list of tables: sqlite_schema has no index by name, so a look-up for each table would read
// the whole schema each time. Raises tw::Failure when SQLite cannot read them.
TableFacts tableFacts(sqlite3* db, const std::string& table, std::string sql, bool withoutRowid);

// Every statement that recreates the main schema: its tables, indexes, triggers and views with
// the text SQLite keeps. Passed over are the objects SQLite makes for itself (its own tables,
// the indexes of UNIQUE and PRIMARY KEY constraints, the tables virtual tables keep) and the
// tables Android and Room add to every database they open.
std::vector<SchemaStatement> schemaStatements(sqlite3* db);

// PRAGMA user_version: the version number an app's SQLiteOpenHelper keeps.
int userVersion(sqlite3* db);

}  // namespace tw
