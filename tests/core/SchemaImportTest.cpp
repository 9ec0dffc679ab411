#include "schema/SchemaImport.h"

#include "tests/core/SchemaTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

struct SchemaCase {
  const char* label;
  const char* sql;
  const char* imported;  // as describe() writes it
};

const SchemaCase kSchemas[] = {
    {"the worked example", "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);",
     "table person\n"
     "  INTEGER PRIMARY KEY=id\n"
     "  TEXT=name\n"},
    {"SQLite's affinity rules, in their order",
     "CREATE TABLE t (a INT, b tinyint, c BIGINT UNSIGNED, d VARCHAR(20), e NCHAR(5), f CLOB,"
     " g TEXT, h BLOB, i, j REAL, k DOUBLE PRECISION, l FLOAT, m CHARINT, n FLOATING POINT);",
     "table t\n"
     "  INTEGER=a\n"
     "  INTEGER=b\n"
     "  INTEGER=c\n"
     "  TEXT=d\n"
     "  TEXT=e\n"
     "  TEXT=f\n"
     "  TEXT=g\n"
     "  BLOB=h\n"
     "  BLOB=i\n"
     "  REAL=j\n"
     "  REAL=k\n"
     "  REAL=l\n"
     "  INTEGER=m\n"
     "  INTEGER=n\n"},
    {"NUMERIC affinity takes the nearest item and says so",
     "CREATE TABLE t (a NUMERIC, b DECIMAL(10,2), c BOOLEAN, d DATE, e DATETIME, f MONEY);",
     "table t\n"
     "  REAL=a\n"
     "  REAL=b\n"
     "  INTEGER=c\n"
     "  TEXT=d\n"
     "  TEXT=e\n"
     "  REAL=f\n"
     "  notice: The column \"a\" of type NUMERIC has NUMERIC affinity; it became REAL.\n"
     "  notice: The column \"b\" of type DECIMAL(10,2) has NUMERIC affinity; it became REAL.\n"
     "  notice: The column \"c\" of type BOOLEAN has NUMERIC affinity; it became INTEGER.\n"
     "  notice: The column \"d\" of type DATE has NUMERIC affinity; it became TEXT.\n"
     "  notice: The column \"e\" of type DATETIME has NUMERIC affinity; it became TEXT.\n"
     "  notice: The column \"f\" of type MONEY has NUMERIC affinity; it became REAL.\n"},
    {"only a rowid alias is INTEGER PRIMARY KEY",
     "CREATE TABLE alias (id integer primary key, v TEXT);"
     "CREATE TABLE constraint_alias (id INTEGER, PRIMARY KEY (id DESC));"
     "CREATE TABLE int_key (id INT PRIMARY KEY);"
     "CREATE TABLE desc_key (id INTEGER PRIMARY KEY DESC);"
     "CREATE TABLE text_key (code TEXT PRIMARY KEY);",
     "table alias\n"
     "  INTEGER PRIMARY KEY=id\n"
     "  TEXT=v\n"
     "table constraint_alias\n"
     "  INTEGER PRIMARY KEY=id\n"
     "table int_key\n"
     "  INTEGER=id\n"
     "  notice: The column \"id\" is the primary key but no rowid alias; it became INTEGER, "
     "without PRIMARY KEY.\n"
     "table desc_key\n"
     "  INTEGER=id\n"
     "  notice: The column \"id\" is the primary key but no rowid alias; it became INTEGER, "
     "without PRIMARY KEY.\n"
     "table text_key\n"
     "  TEXT=code\n"
     "  notice: The column \"code\" is the primary key but no rowid alias; it became TEXT, "
     "without PRIMARY KEY.\n"},
    {"a composite key", "CREATE TABLE link (a INTEGER, b INTEGER, PRIMARY KEY (a, b));",
     "table link\n"
     "  INTEGER=a\n"
     "  INTEGER=b\n"
     "  notice: The primary key (a, b) spans several columns; the fields do not hold it.\n"},
    {"the constraints a field has no place for",
     "CREATE TABLE user (id INTEGER PRIMARY KEY NOT NULL, email TEXT NOT NULL UNIQUE, a INT,"
     " b INT, joined TEXT DEFAULT CURRENT_DATE, boss INTEGER REFERENCES user (id),"
     " UNIQUE (a, b));",
     "table user\n"
     "  INTEGER PRIMARY KEY=id\n"
     "  TEXT=email\n"
     "  INTEGER=a\n"
     "  INTEGER=b\n"
     "  TEXT=joined\n"
     "  INTEGER=boss\n"
     "  notice: The fields do not hold the columns' constraints: NOT NULL on email; DEFAULT on "
     "joined; UNIQUE on (email), (a, b); REFERENCES on boss.\n"},
    {"AUTOINCREMENT", "CREATE TABLE log (id INTEGER PRIMARY KEY AUTOINCREMENT, at INTEGER);",
     "table log\n"
     "  INTEGER PRIMARY KEY AUTOINCREMENT=id\n"
     "  INTEGER=at\n"},
    {"WITHOUT ROWID has no rowid alias",
     "CREATE TABLE w (id INTEGER PRIMARY KEY, v BLOB) WITHOUT ROWID;",
     "table w\n"
     "  INTEGER=id\n"
     "  BLOB=v\n"
     "  notice: The table is WITHOUT ROWID; the fields do not hold that.\n"
     "  notice: The column \"id\" is the primary key but no rowid alias; it became INTEGER, "
     "without PRIMARY KEY.\n"},
    {"quoted, non-ASCII and keyword names",
     "CREATE TABLE \"my table\" (\"first name\" TEXT, [prénom] TEXT, `key` TEXT, \"order\" INT,"
     " \"Class\" TEXT, \"\" TEXT, \"$price\" REAL);",
     "table my table\n"
     "  TEXT=first name\n"
     "  TEXT=prénom\n"
     "  TEXT=key\n"
     "  INTEGER=order\n"
     "  TEXT=Class\n"
     "  TEXT=\n"
     "  REAL=$price\n"
     "  notice: The table \"my table\" is not a Java name; the Java written for it does not "
     "compile until it is renamed.\n"
     "  notice: The column \"first name\" is not a Java name; the Java written for it does not "
     "compile until it is renamed.\n"
     "  notice: The column \"order\" is an SQL keyword; the CREATE TABLE written for it fails "
     "until it is renamed or quoted.\n"
     "  notice: The column \"Class\" is a Java keyword in lower case (class); the Java written "
     "for it does not compile until it is renamed.\n"
     "  notice: The column \"\" is not a Java name; the Java written for it does not compile "
     "until it is renamed.\n"
     "  notice: The column \"$price\" begins with \"$\", which SQL reads as a parameter; the "
     "CREATE TABLE written for it fails until it is renamed or quoted.\n"},
    {"names a field entry cannot hold are skipped",
     "CREATE TABLE t (\"a=b\" TEXT, \"two\nlines\" TEXT, ok TEXT);",
     "table t\n"
     "  TEXT=ok\n"
     "  notice: The column \"a=b\" holds \"=\", a line break or a NUL byte, which a field name "
     "cannot hold; it was skipped.\n"
     "  notice: The column \"two\nlines\" holds \"=\", a line break or a NUL byte, which a field "
     "name cannot hold; it was skipped.\n"},
    {"views, virtual tables and generated columns are skipped",
     "CREATE TABLE item (id INTEGER PRIMARY KEY, price REAL,"
     " tax REAL GENERATED ALWAYS AS (price * 0.2),"
     " total REAL GENERATED ALWAYS AS (price * 1.2) STORED);"
     "CREATE VIEW cheap AS SELECT * FROM item WHERE price < 1;"
     "CREATE VIRTUAL TABLE notes USING fts5(body);",
     "table item\n"
     "  INTEGER PRIMARY KEY=id\n"
     "  REAL=price\n"
     "  notice: The column \"tax\" is generated; it was skipped.\n"
     "  notice: The column \"total\" is generated; it was skipped.\n"
     "notice: Skipped the view \"cheap\".\n"
     "notice: Skipped the virtual table \"notes\".\n"
     "notice: Skipped the tables that virtual tables keep for themselves: \"notes_data\", "
     "\"notes_idx\", \"notes_content\", \"notes_docsize\", \"notes_config\".\n"},
    {"the tables Android and Room add to an app's database",
     "CREATE TABLE android_metadata (locale TEXT);"
     "CREATE TABLE room_master_table (id INTEGER PRIMARY KEY, identity_hash TEXT);"
     "CREATE TABLE note (id INTEGER PRIMARY KEY, body TEXT);",
     "table note\n"
     "  INTEGER PRIMARY KEY=id\n"
     "  TEXT=body\n"
     "notice: Skipped \"android_metadata\", a table Android keeps for itself.\n"
     "notice: Skipped \"room_master_table\", a table Room keeps for itself.\n"},
    {"several tables in the schema's order, with their indexes and triggers",
     "CREATE TABLE b (x TEXT);"
     "CREATE INDEX b_x ON b (x);"
     "CREATE TABLE a (y BLOB);"
     "CREATE TRIGGER a_y AFTER INSERT ON a BEGIN DELETE FROM b; END;",
     "table b\n"
     "  TEXT=x\n"
     "table a\n"
     "  BLOB=y\n"},
};

class Schemas : public testing::TestWithParam<SchemaCase> {};

TEST_P(Schemas, FromSqlText) {
  EXPECT_EQ(describe(importSqlText(GetParam().sql)), GetParam().imported);
}

// The same schema written by SQLite into a file reads back the same.
TEST_P(Schemas, FromADatabaseFile) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  Connection(path).run(GetParam().sql);
  EXPECT_EQ(describe(importDatabaseFile(path)), GetParam().imported);
}

INSTANTIATE_TEST_SUITE_P(, Schemas, testing::ValuesIn(kSchemas),
                         [](const testing::TestParamInfo<SchemaCase>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.label))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// What an app's SQL holds besides CREATE TABLE: its upgrade steps and settings.
TEST(SqlText, RunsTheStatementsThatSetUpASchema) {
  const char* const sql =
      "-- version 2\n"
      "PRAGMA foreign_keys = ON;\n"
      "BEGIN TRANSACTION;\n"
      "DROP TABLE IF EXISTS person;\n"
      "CREATE TABLE old (x TEXT);\n"
      "DROP TABLE old;\n"
      "CREATE TABLE IF NOT EXISTS person (id INTEGER PRIMARY KEY, name TEXT);\n"
      "ALTER TABLE person ADD COLUMN born TEXT;\n"
      "ALTER TABLE person RENAME TO people;\n"
      "CREATE TABLE pet (id INTEGER PRIMARY KEY, owner INTEGER REFERENCES people (id)"
      " ON DELETE CASCADE, CHECK (owner > 0));\n"
      "CREATE UNIQUE INDEX IF NOT EXISTS pet_owner ON pet (owner);\n"
      "CREATE VIEW owners AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
      " SELECT * FROM people, n;\n"
      "PRAGMA user_version = 2;\n"
      "COMMIT;\n"
      "/* done */";
  EXPECT_EQ(describe(importSqlText(sql)),
            "table people\n"
            "  INTEGER PRIMARY KEY=id\n"
            "  TEXT=name\n"
            "  TEXT=born\n"
            "table pet\n"
            "  INTEGER PRIMARY KEY=id\n"
            "  INTEGER=owner\n"
            "  notice: The fields do not hold the columns' constraints: REFERENCES on owner.\n"
            "notice: Skipped the view \"owners\".\n");
}

TEST(SqlText, RefusedOrMalformedStatementsNameTheirLine) {
  const TestFolder folder;
  const std::string outside = folder / "outside.db";
  struct Case {
    std::string sql;
    std::string failure;
  };
  const std::string refused =
      " does not define a schema; only CREATE, ALTER and DROP of tables, indexes, views and "
      "triggers, transactions and PRAGMAs that set up a schema are run";
  const Case cases[] = {
      {"CREATE TABLE a (x);\nATTACH '" + outside + "' AS other;",
       "SQL line 2: ATTACH" + std::string(refused)},
      {"CREATE TABLE a (x);\n\n  VACUUM INTO '" + outside + "';", "SQL line 3: VACUUM" + refused},
      {"SELECT load_extension('" + outside + "');",
       "SQL line 1: the function load_extension()" + refused},
      {"CREATE TABLE a AS SELECT load_extension('" + outside + "') AS x;",
       "SQL line 1: the function load_extension()" + refused},
      {"CREATE TABLE a AS SELECT fts3_tokenizer('simple') AS x;",
       "SQL line 1: the function fts3_tokenizer()" + refused},
      {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n;",
       "SQL line 1: WITH" + refused},
      {"CREATE TABLE a (x);\n-- a runaway query\nCREATE TABLE b AS WITH RECURSIVE n(i) AS"
       " (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n;",
       "SQL line 3: the statement does far more work than defining a schema takes"},
      {"CREATE TABLE a AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
       " SELECT zeroblob(1000000) AS x FROM n;",
       "SQL line 1: the statement needs far more memory than defining a schema takes"},
      {"CREATE TABLE a (x);\nSELECT * FROM a;", "SQL line 2: SELECT" + refused},
      {"PRAGMA temp_store_directory = '/tmp';",
       "SQL line 1: PRAGMA temp_store_directory" + refused},
      {"CREATE TEMP TABLE a (x);", "SQL line 1: a TEMP object" + refused},
      {"CREATE TABLE a (x);\nANALYZE;", "SQL line 2: ANALYZE" + refused},
      {"CREATE TABLE a (x TEXT,\n  y TEXT DEFAULT 'never ends);",
       "SQL line 2: unrecognized "
       "token: \"'never ends);\""},
      {"CREATE TABLE a (x);\nCREATE TABLE b (\"y);", "SQL line 2: unrecognized token: \"\"y);\""},
      {"CREATE TABLE a (x);\nCREATE TABLE a (y);", "SQL line 2: table a already exists"},
      {"CREATE TABLE a (x)\nCREATE TABLE b (y);", "SQL line 2: near \"CREATE\": syntax error"},
      {"CREATE TABLE a (x);\r\n\r\nCREATE TABLE b (y;", "SQL line 3: near \";\": syntax error"},
      {"CREATE TABLE a (x);\r\rCREATE TABLE b (y;", "SQL line 3: near \";\": syntax error"},
      {"CREATE TABLE a (x);\nCREATE TABLE b (y", "SQL line 2: incomplete input"},
      {std::string("CREATE TABLE a (x);\nCREATE TABLE b (y);\0CREATE TABLE c (z);", 59),
       "SQL line 2: the SQL text holds a NUL byte"},
      {"", "The SQL text defines no table"},
      {"-- nothing but a comment\n", "The SQL text defines no table"},
      {"CREATE VIEW v AS SELECT 1;", "The SQL text defines no table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(failureOf([&] { importSqlText(c.sql); }), c.failure);
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
}

// What `sqlite3 app.db .dump` writes, the usual way to pass a schema on, and a schema pasted
// without the table of its index: the rows and the statements about absent tables are passed
// over, never run, and counted in one notice; the statements after them are read.
TEST(SqlText, ReadsTheSchemaOfADumpAndSkipsWhatIsNotAboutItsTables) {
  struct Case {
    const char* label;
    const char* sql;
    const char* imported;
  };
  const Case cases[] = {
      {"a dump with rows",
       "PRAGMA foreign_keys=OFF;\n"
       "BEGIN TRANSACTION;\n"
       "CREATE TABLE a(id INTEGER PRIMARY KEY AUTOINCREMENT, x TEXT);\n"
       "INSERT INTO a VALUES(1,'it''s; -- not a comment');\n"
       "INSERT INTO a VALUES(2,NULL);\n"
       "CREATE TABLE w(k TEXT PRIMARY KEY) WITHOUT ROWID;\n"
       "DELETE FROM sqlite_sequence;\n"
       "INSERT INTO sqlite_sequence VALUES('a',2);\n"
       "CREATE INDEX ax ON a(x);\n"
       "CREATE VIEW v AS SELECT * FROM a;\n"
       "COMMIT;\n",
       "table a\n"
       "  INTEGER PRIMARY KEY AUTOINCREMENT=id\n"
       "  TEXT=x\n"
       "table w\n"
       "  TEXT=k\n"
       "  notice: The table is WITHOUT ROWID; the fields do not hold that.\n"
       "  notice: The column \"k\" is the primary key but no rowid alias; it became TEXT, without "
       "PRIMARY KEY.\n"
       "notice: Skipped the view \"v\".\n"
       "notice: Skipped 4 statements about rows or about tables the text does not define.\n"},
      {"the records of a virtual table that a dump brackets",
       "CREATE TABLE a (x TEXT);\n"
       "PRAGMA writable_schema=ON;\n"
       "INSERT INTO sqlite_schema(type,name,tbl_name,rootpage,sql)"
       "VALUES('table','n','n',0,'CREATE VIRTUAL TABLE n USING fts5(body)');\n"
       "PRAGMA writable_schema=OFF;\n",
       "table a\n"
       "  TEXT=x\n"
       "notice: Skipped 3 statements about rows or about tables the text does not define.\n"},
      {"an index and a trigger on a table that was not pasted, rows of it, an update",
       "CREATE INDEX person_name ON person (name);\n"
       "CREATE TABLE pet (id INTEGER PRIMARY KEY, name TEXT);\n"
       "CREATE TRIGGER t AFTER DELETE ON person BEGIN DELETE FROM pet; END;\n"
       "INSERT INTO person VALUES (1, 'x');\n"
       "UPDATE pet SET name = upper(name);",
       "table pet\n"
       "  INTEGER PRIMARY KEY=id\n"
       "  TEXT=name\n"
       "notice: Skipped 4 statements about rows or about tables the text does not define.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(describe(importSqlText(c.sql)), c.imported);
  }
}

// Each CREATE costs more as the schema grows, so the bound on work holds per statement.
TEST(SqlText, ASchemaOfThousandsOfTablesIsRead) {
  std::string sql;
  for (int i = 0; i < 2000; ++i)
    sql +=
        "CREATE TABLE t" + std::to_string(i) +
        " (id INTEGER PRIMARY KEY, name TEXT NOT NULL, born TEXT, owner INTEGER REFERENCES t0);\n"
        "CREATE INDEX t" +
        std::to_string(i) + "_name ON t" + std::to_string(i) + " (name);\n";
  const ImportedSchema schema = importSqlText(sql);
  ASSERT_EQ(schema.tables.size(), 2000u);
  EXPECT_EQ(schema.tables.back().name, "t1999");
  EXPECT_EQ(schema.tables.back().entries.size(), 4u);
}

// Statements that each stay under the bound of one statement still meet the bound of the text.
TEST(SqlText, ManyCostlyStatementsMeetTheBoundOfTheText) {
  std::string sql;
  for (int i = 0; i < 400; ++i)
    sql += "CREATE TABLE t" + std::to_string(i) +
           " AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 20000)"
           " SELECT i FROM n;\n";
  const std::string failure = failureOf([&] { importSqlText(sql); });
  EXPECT_TRUE(failure.starts_with("SQL line ")) << failure;
  EXPECT_TRUE(failure.ends_with(": the SQL text does far more work than defining a schema takes"))
      << failure;
}

// The memory bound of an import holds only while it runs, also when it fails.
TEST(SqlText, SQLitesHeapLimitsAreAsTheyWereAfterAnImport) {
  sqlite3_soft_heap_limit64(64 << 20);
  importSqlText("CREATE TABLE a (x);");
  EXPECT_EQ(failureOf([] { importSqlText("ATTACH 'x' AS y;"); }).substr(0, 18),
            "SQL line 1: ATTACH");
  EXPECT_EQ(sqlite3_soft_heap_limit64(-1), 64 << 20);
  EXPECT_EQ(sqlite3_hard_heap_limit64(-1), 0);
  sqlite3_soft_heap_limit64(0);
}

TEST(SqlText, AByteOrderMarkBeforeTheTextIsNoPartOfIt) {
  EXPECT_EQ(describe(importSqlText("\xEF\xBB\xBF"
                                   "CREATE TABLE a (x TEXT);")),
            "table a\n"
            "  TEXT=x\n");
}

TEST(SqlText, TextBeyondASchemasSizeIsRefusedUnread) {
  const std::string huge(9 << 20, ' ');
  EXPECT_EQ(failureOf([&] { importSqlText(huge); }),
            "The SQL text is too long for a schema: 9437184 bytes, at most 8388608");
}

}  // namespace
}  // namespace tw
