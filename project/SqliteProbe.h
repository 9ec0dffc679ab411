#pragma once

#include "schema/SchemaFacts.h"
#include "schema/Sqlite.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A private in-memory database in which the statements a table's Java would run are tried out,
// so that SQLite itself, not a copy of its grammar, says what it accepts. It runs one statement
// at a time and refuses ATTACH, so no text reaches a file.
class SqliteProbe {
 public:
  SqliteProbe();
  SqliteProbe(const SqliteProbe&) = delete;
  SqliteProbe& operator=(const SqliteProbe&) = delete;

  // Runs one CREATE TABLE statement and drops the table again; gives SQLite's message when it
  // fails, also when the text holds more than one statement.
  std::optional<std::string> tryCreate(std::string_view createStatement);

  // Runs one statement and keeps what it made; gives SQLite's message when it fails, also when
  // the text holds more than one statement.
  std::optional<std::string> run(std::string_view sql);

  // The facts of a table or a view that run() made. Raises tw::Failure when SQLite cannot read
  // them (a view over a table that does not exist).
  TableFacts facts(const std::string& name);

  // Whether `CREATE TABLE t (c <type>)` makes c a primary key; nullopt when SQLite refuses it.
  std::optional<bool> declaresPrimaryKey(std::string_view type);

 private:
  std::optional<std::string> runOne(std::string_view sql);

  sqlite::Database db_;
};

}  // namespace tw
