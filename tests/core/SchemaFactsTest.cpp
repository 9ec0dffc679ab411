#include "schema/SchemaImport.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// A column's facts as one line: name, declared type, then what SQLite reports beside them.
std::string line(const ColumnFacts& column) {
  std::string text = column.name + " '" + column.declaredType + "'";
  if (column.notNull)
    text += " not null";
  if (column.defaultValue)
    text += " default " + *column.defaultValue;
  if (column.keyPart > 0)
    text += " key " + std::to_string(column.keyPart);
  if (column.generated)
    text += " generated";
  return text;
}

std::string describe(const TableFacts& facts) {
  std::string text = facts.withoutRowid ? "without rowid" : "rowid";
  text += facts.keyIsRowid ? ", key is the rowid\n" : "\n";
  for (const ColumnFacts& column : facts.columns) text += "  " + line(column) + "\n";
  return text;
}

const ImportedTable& tableNamed(const ImportedSchema& schema, const std::string& name) {
  for (const ImportedTable& table : schema.tables)
    if (table.name == name)
      return table;
  throw std::runtime_error("no table " + name);
}

TEST(SchemaFactsTest, ColumnsKeepWhatSqliteHolds) {
  const ImportedSchema schema = importSqlText(
      "CREATE TABLE Person (Id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT NOT NULL DEFAULT 'x',"
      " born TIMESTAMP, score NUMERIC(10,2) DEFAULT (1 + 1), twice INT AS (Id * 2));\n"
      "CREATE TABLE link (a INT, b TEXT, note, PRIMARY KEY (b, a)) WITHOUT ROWID;\n"
      "CREATE TABLE code (code INT PRIMARY KEY, label TEXT);\n"
      "CREATE TABLE desc_key (k INTEGER PRIMARY KEY DESC);\n");
  EXPECT_EQ(describe(tableNamed(schema, "Person").facts),
            "rowid, key is the rowid\n"
            "  Id 'INTEGER' key 1\n"
            "  Name 'TEXT' not null default 'x'\n"
            "  born 'TIMESTAMP'\n"
            "  score 'NUMERIC(10,2)' default 1 + 1\n"
            "  twice 'INT' generated\n");
  EXPECT_EQ(describe(tableNamed(schema, "link").facts),
            "without rowid\n"
            "  a 'INT' not null key 2\n"
            "  b 'TEXT' not null key 1\n"
            "  note ''\n");
  EXPECT_EQ(describe(tableNamed(schema, "code").facts),
            "rowid\n  code 'INT' key 1\n  label 'TEXT'\n");
  EXPECT_EQ(describe(tableNamed(schema, "desc_key").facts), "rowid\n  k 'INTEGER' key 1\n");
  EXPECT_EQ(tableNamed(schema, "link").facts.sql,
            "CREATE TABLE link (a INT, b TEXT, note, PRIMARY KEY (b, a)) WITHOUT ROWID");
}

TEST(SchemaFactsTest, StatementsRecreateTheSchemaInSqlitesOrder) {
  const ImportedSchema schema = importSqlText(
      "PRAGMA user_version = 7;\n"
      "CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE);\n"
      "CREATE INDEX item_name ON item (name DESC);\n"
      "CREATE VIEW named AS SELECT name FROM item;\n"
      "CREATE TRIGGER item_gone AFTER DELETE ON item BEGIN SELECT 1; END;\n"
      "CREATE VIRTUAL TABLE notes USING fts4 (body);\n"
      "CREATE TABLE android_metadata (locale TEXT);\n");
  std::string listed;
  for (const SchemaStatement& statement : schema.statements)
    listed += statement.type + " " + statement.name + " on " + statement.table + ": " +
              statement.sql + "\n";
  // sqlite_sequence, the UNIQUE constraint's index, the full-text tables' own tables and
  // Android's table are made again by what creates them.
  EXPECT_EQ(listed,
            "table item on item: CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name "
            "TEXT UNIQUE)\n"
            "index item_name on item: CREATE INDEX item_name ON item (name DESC)\n"
            "view named on named: CREATE VIEW named AS SELECT name FROM item\n"
            "trigger item_gone on item: CREATE TRIGGER item_gone AFTER DELETE ON item BEGIN "
            "SELECT 1; END\n"
            "table notes on notes: CREATE VIRTUAL TABLE notes USING fts4 (body)\n");
  EXPECT_EQ(schema.userVersion, 7);
}

}  // namespace
}  // namespace tw
