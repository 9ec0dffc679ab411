#include "schema/SchemaReader.h"

#include "model/Failure.h"
#include "schema/FieldTypes.h"
#include "schema/NameRules.h"
#include "schema/SchemaFacts.h"
#include "schema/Sqlite.h"
#include "text/TextForms.h"

#include <map>
#include <optional>

namespace tw {
namespace {

bool startsWith(std::string_view text, std::string_view start) {
  return upper(text.substr(0, start.size())) == start;
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A query about one table, its name bound to ?1.
sqlite::Statement aboutTable(sqlite3* db, std::string_view sql, const std::string& table) {
  sqlite::Statement statement = sqlite::prepare(db, sql);
  sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()),
                    SQLITE_TRANSIENT);
  return statement;
}

// Each row of the query about the table as one text, the rows joined by ", ".
std::string listed(sqlite3* db, std::string_view sql, const std::string& table) {
  const auto statement = aboutTable(db, sql, table);
  std::vector<std::string> rows;
  while (sqlite::step(statement.get())) rows.push_back(sqlite::text(statement.get(), 0));
  return joined(rows);
}

// The constraints of the columns, which a field entry has no place for: "NOT NULL on a, b; ...".
std::string constraintsOf(sqlite3* db, const std::string& table,
                          const std::vector<ColumnFacts>& columns) {
  std::vector<std::string> notNull, withDefault;
  for (const ColumnFacts& column : columns) {
    if (column.notNull && column.keyPart == 0)  // a key has a notice of its own
      notNull.push_back(column.name);
    if (column.defaultValue)
      withDefault.push_back(column.name);
  }
  const std::string unique = listed(
      db,
      "SELECT '(' || (SELECT group_concat(name, ', ') FROM main.pragma_index_info(l.name)) || ')'"
      " FROM main.pragma_index_list(?1) AS l WHERE l.origin = 'u' ORDER BY l.seq DESC",
      table);
  const std::string references =
      listed(db, "SELECT DISTINCT \"from\" FROM main.pragma_foreign_key_list(?1)", table);
  std::vector<std::string> parts;
  const auto part = [&parts](const char* what, const std::string& names) {
    if (!names.empty())
      parts.push_back(what + names);
  };
  part("NOT NULL on ", joined(notNull));
  part("DEFAULT on ", joined(withDefault));
  part("UNIQUE on ", unique);
  part("REFERENCES on ", references);
  std::string text;
  for (const std::string& piece : parts) text += (text.empty() ? "" : "; ") + piece;
  return text;
}

// The sentence of the first problem of a name that the written Java or SQL does not survive, or
// nothing when the name is fine.
std::optional<std::string> nameSentence(const std::string& what, std::string_view name,
                                        NamePlace place, SqliteProbe& probe) {
  const std::string fails =
      "; the CREATE TABLE written for it fails until it is renamed or quoted.";
  for (const NameProblem problem : nameProblems(name, place, probe)) {
    switch (problem) {
      case NameProblem::NotJavaIdentifier:
        return what +
               " is not a Java name; the Java written for it does not compile until it is renamed.";
      case NameProblem::JavaKeyword:
        return what + " is a Java keyword in lower case (" + lower(name) +
               "); the Java written for it does not compile until it is renamed.";
      case NameProblem::ParameterSign:
        return what + " begins with \"$\", which SQL reads as a parameter" + fails;
      case NameProblem::SqliteRefusesBare:
        return what + " is an SQL keyword" + fails;
      case NameProblem::SqliteKeyword:
        break;
    }
  }
  return std::nullopt;
}

bool autoincrements(sqlite3* db, const std::string& table, const std::string& column) {
  int autoincrement = 0;
  if (sqlite3_table_column_metadata(db, "main", table.c_str(), column.c_str(), nullptr, nullptr,
                                    nullptr, nullptr, &autoincrement) != SQLITE_OK)
    sqlite::fail(db);
  return autoincrement != 0;
}

// One ordinary table: its fields in column order, with what the import noticed.
class TableReader {
 public:
  TableReader(sqlite3* db, SqliteProbe& probe, std::string name, std::string sql, bool withoutRowid)
      : db_(db), probe_(probe), sql_(std::move(sql)), withoutRowid_(withoutRowid) {
    table_.name = std::move(name);
  }

  ImportedTable read() {
    if (auto problem = nameSentence("The table " + doubleQuoted(table_.name), table_.name,
                                    NamePlace::Table, probe_))
      nameNotice(*problem);
    table_.facts = tableFacts(db_, table_.name, std::move(sql_), withoutRowid_);
    const std::vector<ColumnFacts>& columns = table_.facts.columns;
    std::vector<std::string> key;
    for (const ColumnFacts& column : columns)
      if (column.keyPart > 0)
        key.push_back(column.name);
    if (withoutRowid_)
      notice("The table is WITHOUT ROWID; the fields do not hold that.");
    if (key.size() > 1)
      notice("The primary key (" + joined(key) +
             ") spans several columns; the fields do not hold it.");
    for (const ColumnFacts& column : columns) add(column, key.size() == 1);
    if (const std::string constraints = constraintsOf(db_, table_.name, columns);
        !constraints.empty())
      notice("The fields do not hold the columns' constraints: " + constraints + ".");
    return std::move(table_);
  }

 private:
  void add(const ColumnFacts& column, bool singleKey) {
    const std::string what = "The column " + doubleQuoted(column.name);
    if (column.generated)
      return notice(what + " is generated; it was skipped.");
    if (!fitsFieldEntry(column.name))
      return notice(what +
                    " holds \"=\", a line break or a NUL byte, which a field name cannot "
                    "hold; it was skipped.");
    table_.entries.push_back(typeOf(column, what, singleKey) + "=" + column.name);
    if (auto problem = nameSentence(what, column.name, NamePlace::Column, probe_))
      nameNotice(*problem);
  }

  std::string typeOf(const ColumnFacts& column, const std::string& what, bool singleKey) {
    const bool inKey = column.keyPart > 0;
    if (inKey && table_.facts.keyIsRowid)
      return autoincrements(db_, table_.name, column.name) ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                                           : "INTEGER PRIMARY KEY";
    const FieldType type = fieldTypeFor(column.declaredType);
    if (type.fromNumeric)
      notice(what + " of type " + column.declaredType + " has NUMERIC affinity; it became " +
             type.item + ".");
    if (inKey && singleKey)
      notice(what + " is the primary key but no rowid alias; it became " + type.item +
             ", without PRIMARY KEY.");
    return type.item;
  }

  void notice(std::string sentence) { table_.notices.push_back({std::move(sentence), false}); }
  void nameNotice(std::string sentence) { table_.notices.push_back({std::move(sentence), true}); }

  sqlite3* db_;
  SqliteProbe& probe_;
  std::string sql_;
  bool withoutRowid_;
  ImportedTable table_;
};

struct TableKind {
  std::string type;  // "table" or "shadow"
  bool withoutRowid = false;
};

// Every table of the main schema by name, in one query: one query per table would look through
// the whole list each time, which grows with the square of the tables' number.
std::map<std::string, TableKind, std::less<>> tableKinds(sqlite3* db) {
  const auto statement = sqlite::prepare(
      db, "SELECT name, type, wr FROM main.pragma_table_list WHERE schema = 'main'");
  std::map<std::string, TableKind, std::less<>> kinds;
  while (sqlite::step(statement.get()))
    kinds[sqlite::text(statement.get(), 0)] = {sqlite::text(statement.get(), 1),
                                               sqlite3_column_int(statement.get(), 2) != 0};
  return kinds;
}

// The tables that Android's SQLiteOpenHelper and Room add to every database they open, which an
// app's own code never reads; or nothing for any other table.
const char* frameworkKeeping(const std::string& table) {
  if (table == "android_metadata")
    return "Android";
  if (table == "room_master_table")
    return "Room";
  return nullptr;
}

// Reading a table takes a few queries about it, so a schema of 10,000 tables is read in about
// half a second; one far beyond is no app's, and would hold the window for seconds.
constexpr int kMostTables = 10'000;

void requireReadableSize(sqlite3* db) {
  const auto count =
      sqlite::prepare(db,
                      "SELECT count(*) FROM main.sqlite_schema WHERE type = 'table' AND "
                      "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  sqlite::step(count.get());
  if (const int tables = sqlite3_column_int(count.get(), 0); tables > kMostTables)
    throw Failure("the schema holds " + std::to_string(tables) + " tables, more than the " +
                  std::to_string(kMostTables) + " an import reads");
}

}  // namespace

ImportedSchema readSchema(sqlite3* db) {
  requireReadableSize(db);
  SqliteProbe probe;
  ImportedSchema schema;
  std::vector<std::string> shadowTables;
  const auto kinds = tableKinds(db);
  const auto objects = sqlite::prepare(
      db,
      "SELECT type, name, sql FROM main.sqlite_schema WHERE type IN ('table', 'view') "
      "ORDER BY rowid");
  while (sqlite::step(objects.get())) {
    const std::string type = sqlite::text(objects.get(), 0);
    const std::string name = sqlite::text(objects.get(), 1);
    const std::string sql = sqlite::text(objects.get(), 2);
    const auto kind = kinds.find(name);
    if (type == "view") {
      schema.notices.push_back("Skipped the view " + doubleQuoted(name) + ".");
      ++schema.skipped.views;
    } else if (startsWith(sql, "CREATE VIRTUAL TABLE")) {
      schema.notices.push_back("Skipped the virtual table " + doubleQuoted(name) + ".");
      ++schema.skipped.virtualTables;
    } else if (startsWith(name, "SQLITE_")) {
      // sqlite_sequence, sqlite_stat1, ...: in every database that uses AUTOINCREMENT or
      // ANALYZE, and never an app's own; a notice for each would be noise.
    } else if (const char* keeper = frameworkKeeping(name)) {
      schema.notices.push_back("Skipped " + doubleQuoted(name) + ", a table " + keeper +
                               " keeps for itself.");
      ++schema.skipped.frameworkTables;
    } else if (kind == kinds.end()) {
      throw Failure("SQLite lists no table " + doubleQuoted(name));
    } else if (kind->second.type == "shadow") {
      shadowTables.push_back(doubleQuoted(name));
    } else {
      schema.tables.push_back(TableReader(db, probe, name, sql, kind->second.withoutRowid).read());
    }
  }
  schema.statements = schemaStatements(db);
  schema.userVersion = userVersion(db);
  if (!shadowTables.empty())
    schema.notices.push_back("Skipped the tables that virtual tables keep for themselves: " +
                             joined(shadowTables) + ".");
  return schema;
}

}  // namespace tw
