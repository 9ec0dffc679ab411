#include "schema/SchemaFacts.h"

#include "model/Failure.h"
#include "schema/Sqlite.h"

#include <set>

namespace tw {
namespace {

sqlite::Statement aboutTable(sqlite3* db, const char* sql, const std::string& table) {
  sqlite::Statement statement = sqlite::prepare(db, sql);
  sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()),
                    SQLITE_TRANSIENT);
  return statement;
}

// The tables that virtual tables keep for themselves, which their CREATE VIRTUAL TABLE makes
// again; one query for the whole schema.
std::set<std::string> shadowTables(sqlite3* db) {
  const auto statement =
      sqlite::prepare(db,
                      "SELECT name FROM main.pragma_table_list WHERE schema = 'main' AND "
                      "type = 'shadow'");
  std::set<std::string> names;
  while (sqlite::step(statement.get())) names.insert(sqlite::text(statement.get(), 0));
  return names;
}

bool keptByFramework(const std::string& name) {
  return name == "android_metadata" || name == "room_master_table";
}

}  // namespace

bool keyAliasesRowid(sqlite3* db, const std::string& table, bool withoutRowid) {
  if (withoutRowid)
    return false;
  const auto keyColumns =
      aboutTable(db, "SELECT count(*) FROM main.pragma_table_info(?1) WHERE pk > 0", table);
  sqlite::step(keyColumns.get());
  if (sqlite3_column_int(keyColumns.get(), 0) != 1)
    return false;
  const auto keyIndex =
      aboutTable(db, "SELECT 1 FROM main.pragma_index_list(?1) WHERE origin = 'pk'", table);
  return !sqlite::step(keyIndex.get());
}

TableFacts tableFacts(sqlite3* db, const std::string& table, std::string sql, bool withoutRowid) {
  TableFacts facts;
  facts.sql = std::move(sql);
  facts.withoutRowid = withoutRowid;
  const auto columns = aboutTable(db,
                                  "SELECT name, type, \"notnull\", dflt_value, pk, hidden "
                                  "FROM main.pragma_table_xinfo(?1)",
                                  table);
  while (sqlite::step(columns.get())) {
    sqlite3_stmt* row = columns.get();
    ColumnFacts column;
    column.name = sqlite::text(row, 0);
    column.declaredType = sqlite::text(row, 1);
    column.notNull = sqlite3_column_int(row, 2) != 0;
    if (sqlite3_column_type(row, 3) != SQLITE_NULL)
      column.defaultValue = sqlite::text(row, 3);
    column.keyPart = sqlite3_column_int(row, 4);
    const int hidden = sqlite3_column_int(row, 5);
    if (hidden == 1)  // a virtual table's hidden column: not one a row is written with
      continue;
    column.generated = hidden == 2 || hidden == 3;
    facts.columns.push_back(std::move(column));
  }
  facts.keyIsRowid = keyAliasesRowid(db, table, withoutRowid);
  return facts;
}

std::vector<SchemaStatement> schemaStatements(sqlite3* db) {
  const std::set<std::string> shadows = shadowTables(db);
  const auto rows = sqlite::prepare(
      db,
      "SELECT type, name, tbl_name, sql FROM main.sqlite_schema "
      "WHERE sql IS NOT NULL AND type IN ('table', 'index', 'trigger', 'view') ORDER BY rowid");
  std::vector<SchemaStatement> statements;
  while (sqlite::step(rows.get())) {
    SchemaStatement statement{sqlite::text(rows.get(), 0), sqlite::text(rows.get(), 1),
                              sqlite::text(rows.get(), 2), sqlite::text(rows.get(), 3)};
    const std::string& owner = statement.table;
    if (sqlite3_strnicmp(owner.c_str(), "sqlite_", 7) == 0 || keptByFramework(owner) ||
        shadows.count(owner) > 0)
      continue;
    statements.push_back(std::move(statement));
  }
  return statements;
}

int userVersion(sqlite3* db) {
  const auto statement = sqlite::prepare(db, "PRAGMA main.user_version");
  sqlite::step(statement.get());
  return sqlite3_column_int(statement.get(), 0);
}

}  // namespace tw
