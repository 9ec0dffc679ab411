#pragma once

#include "schema/SchemaFacts.h"
#include "schema/Sqlite.h"

#include <string>
#include <vector>

namespace tw {

// A private in-memory database holding a schema, where the planner asks SQLite what a statement
// does instead of reading SQL itself. Foreign keys stay off, as they are during an upgrade.
class ScratchSchema {
 public:
  explicit ScratchSchema(const std::vector<SchemaStatement>& statements = {});

  sqlite3* db() const { return db_.get(); }

  // Runs one statement; raises tw::Failure with SQLite's message.
  void run(const std::string& sql) const;
  // Runs one statement; false, and nothing changed, when SQLite refuses it.
  bool tryRun(const std::string& sql) const;

  // The CREATE text sqlite_schema holds for the object, or empty when there is none.
  std::string sqlOf(const std::string& name) const;

  // Each column of the table as "name|type|notnull|default|pk|hidden", its indexes and its
  // foreign keys: what decides whether two tables hold and check the same rows.
  std::vector<std::string> shapeOf(const std::string& table) const;

 private:
  sqlite::Database db_;
};

// The name in double quotes, as SQL takes any name.
std::string quoted(const std::string& name);
// The text as an SQL string literal, in single quotes.
std::string literal(const std::string& text);

// Whether SQLite takes the two names for one: names differ in ASCII letter case only.
bool sameName(const std::string& a, const std::string& b);

}  // namespace tw
