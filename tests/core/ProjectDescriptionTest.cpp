// The description project writes from: names resolved once, types by what SQLite stores, the
// key each table's methods go by, the schema's statements in an order SQLite takes, the version.
#include "project/ProjectDescription.h"

#include "tests/core/SchemaTesting.h"

#include "java/JavaForms.h"
#include "model/Failure.h"
#include "project/JavaNames.h"
#include "project/MigrationSteps.h"

#include <gtest/gtest.h>
#include <fstream>

namespace tw {
namespace {

ProjectSource sqlSource(const std::string& sql, int userVersion = 0) {
  ImportedSchema schema = importSqlText(sql);
  schema.userVersion = userVersion;
  return sourceOfSchema(schema, "app.sql");
}

ProjectDescription described(const std::string& sql, std::vector<ProjectWarning>& warnings) {
  return describeProject(sqlSource(sql), {"app.db", std::nullopt, {}}, warnings);
}

const char* keyName(KeyKind kind) {
  switch (kind) {
    case KeyKind::RowidAlias:
      return "rowid alias";
    case KeyKind::Declared:
      return "declared key";
    case KeyKind::Rowid:
      return "rowid";
    case KeyKind::None:
      return "read only";
  }
  return "?";
}

// A table as lines: its names and key, then one line per column.
std::string lines(const TableDescription& table) {
  std::string text = table.className + " TABLE_" + table.constant + " " + table.sqlForm + ", " +
                     keyName(table.keyKind);
  if (table.keyKind == KeyKind::Rowid)
    text += " " + table.rowidSqlName + " as " + table.rowidProperty;
  text += table.withoutRowid ? ", without rowid\n" : "\n";
  for (const ColumnDescription& column : table.columns) {
    text += "  " + column.sqlForm + " " + javaType(column.type) + " " + column.property + " " +
            column.constant;
    if (!column.nullable)
      text += " not null";
    if (column.keyPart > 0)
      text += " key " + std::to_string(column.keyPart);
    if (column.generated)
      text += " generated";
    text += "\n";
  }
  return text;
}

std::string warningLines(const std::vector<ProjectWarning>& warnings) {
  std::string text;
  for (const ProjectWarning& warning : warnings)
    text += findingLine(warning.file, warning.finding) + "\n";
  return text;
}

TEST(ProjectDescriptionTest, JavaFormsOfSqlNames) {
  struct Case {
    std::string sql, member, klass, constant, literal, sqlText;
  } cases[] = {
      {"first_name", "firstName", "FirstName", "FIRST_NAME", "\"first_name\"", "first_name"},
      {"USER_ID", "userId", "UserId", "USER_ID", "\"USER_ID\"", "USER_ID"},
      {"userID", "userID", "UserID", "USER_ID", "\"userID\"", "userID"},
      {"_id", "id", "Id", "ID", "\"_id\"", "_id"},
      {"class", "class_", "Class", "CLASS", "\"class\"", "class"},
      {"1st place", "_1stPlace", "_1stPlace", "_1ST_PLACE", "\"1st place\"", "\"1st place\""},
      {"group", "group", "Group", "GROUP", "\"group\"", "\"group\""},
      {"say \"hi\"\n\\", "sayHi", "SayHi", "SAY_HI", "\"say \\\"hi\\\"\\012\\\\\"",
       "\"say \"\"hi\"\"\n\\\""},
      {"\xc3\xa9t\xc3\xa9", "t", "T", "T", "\"\xc3\xa9t\xc3\xa9\"", "\"\xc3\xa9t\xc3\xa9\""},
      {"--", "", "", "", "\"--\"", "\"--\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(memberName(c.sql), c.member);
    EXPECT_EQ(className(c.sql), c.klass);
    EXPECT_EQ(constantName(c.klass), c.constant);
    EXPECT_EQ(javaLiteral(c.sql), c.literal);
    EXPECT_EQ(sqlForm(c.sql), c.sqlText);
  }
}

TEST(ProjectDescriptionTest, EachKindOfTableGetsItsKeyTypesAndNames) {
  struct Case {
    const char* sql;
    const char* expected;
  } cases[] = {
      {"CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL, price REAL)",
       "Person TABLE_PERSON person, rowid alias\n"
       "  id Long id PERSON_ID key 1\n"
       "  name String name PERSON_NAME not null\n"
       "  price Double price PERSON_PRICE\n"},
      {"CREATE TABLE link (a INTEGER, b TEXT, note BLOB, PRIMARY KEY (b, a))",
       "Link TABLE_LINK link, declared key\n"
       "  a Long a LINK_A key 2\n"
       "  b String b LINK_B key 1\n"
       "  note byte[] note LINK_NOTE\n"},
      {"CREATE TABLE tag (code TEXT PRIMARY KEY, id INT)",
       "Tag TABLE_TAG tag, declared key\n"
       "  code String code TAG_CODE key 1\n"
       "  id Long id TAG_ID\n"},
      {"CREATE TABLE counter (n INT PRIMARY KEY)",
       "Counter TABLE_COUNTER counter, declared key\n"
       "  n Long n COUNTER_N key 1\n"},
      {"CREATE TABLE log (at DATETIME, amount NUMERIC, done BOOLEAN, raw)",
       "Log TABLE_LOG log, rowid rowid as rowid\n"
       "  at String at LOG_AT\n"
       "  amount String amount LOG_AMOUNT\n"
       "  done Long done LOG_DONE\n"
       "  raw String raw LOG_RAW\n"},
      {"CREATE TABLE kv (k TEXT PRIMARY KEY, v TEXT NOT NULL DEFAULT '') WITHOUT ROWID",
       "Kv TABLE_KV kv, declared key, without rowid\n"
       "  k String k KV_K not null key 1\n"
       "  v String v KV_V not null\n"},
      {"CREATE TABLE \"order\" (\"first name\" TEXT, class TEXT, USER_ID INTEGER, rowid TEXT)",
       "Order TABLE_ORDER \"order\", rowid _rowid_ as rowid2\n"
       "  \"first name\" String firstName ORDER_FIRST_NAME\n"
       "  class String class_ ORDER_CLASS\n"
       "  USER_ID Long userId ORDER_USER_ID\n"
       "  rowid String rowid ORDER_ROWID\n"},
      {"CREATE TABLE hidden (rowid, _rowid_, oid)",
       "Hidden TABLE_HIDDEN hidden, read only\n"
       "  rowid String rowid HIDDEN_ROWID\n"
       "  _rowid_ String rowid2 HIDDEN_ROWID2\n"
       "  oid String oid HIDDEN_OID\n"},
      {"CREATE TABLE migration_1_to_2 (id INTEGER PRIMARY KEY)",
       "Migration1To2_ TABLE_MIGRATION1_TO2 migration_1_to_2, rowid alias\n"
       "  id Long id MIGRATION1_TO2_ID key 1\n"},
      {"CREATE TABLE cursor (a INTEGER, b INTEGER GENERATED ALWAYS AS (a * 2))",
       "Cursor_ TABLE_CURSOR cursor, rowid rowid as rowid\n"
       "  a Long a CURSOR_A\n"
       "  b Long b CURSOR_B generated\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    std::vector<ProjectWarning> warnings;
    const ProjectDescription project = described(c.sql, warnings);
    ASSERT_EQ(project.tables.size(), 1u);
    EXPECT_EQ(lines(project.tables[0]), c.expected);
  }
}

TEST(ProjectDescriptionTest, AViewIsOnlyReadAndEveryAdaptationIsAWarningNamingItsTable) {
  std::vector<ProjectWarning> warnings;
  const ProjectDescription project = described(
      "CREATE TABLE \"order\" (id INTEGER PRIMARY KEY, \"first name\" TEXT, class TEXT);\n"
      "CREATE TABLE order_ (x INTEGER PRIMARY KEY);\n"
      "CREATE TABLE notes (body TEXT);\n"
      "CREATE VIEW names AS SELECT \"first name\" FROM \"order\";\n",
      warnings);
  ASSERT_EQ(project.tables.size(), 4u);
  EXPECT_EQ(project.tables[1].className, "Order2");
  EXPECT_EQ(lines(project.tables[3]),
            "Names TABLE_NAMES names, read only\n"
            "  \"first name\" String firstName NAMES_FIRST_NAME\n");
  EXPECT_EQ(warningLines(warnings),
            "app.sql: warning: table 'order': its name is quoted in SQL: an SQLite keyword\n"
            "app.sql:2: warning: table 'order': column 'first name' is the member 'firstName' in "
            "Java\n"
            "app.sql:2: warning: table 'order': column 'first name' is quoted in SQL: not a plain "
            "SQL name\n"
            "app.sql:3: warning: table 'order': column 'class' is the member 'class_' in Java\n"
            "app.sql: warning: table 'order_': its class is 'Order2', since an earlier table takes "
            "'Order'\n"
            "app.sql: warning: table 'notes': no primary key: its model carries the rowid as "
            "'rowid', by which update, delete and find go\n"
            "app.sql:1: warning: view 'names': column 'first name' is the member 'firstName' in "
            "Java\n"
            "app.sql:1: warning: view 'names': column 'first name' is quoted in SQL: not a plain "
            "SQL name\n"
            "app.sql: warning: view 'names': a view is only read: its data source has findAll, "
            "and no insert, update, delete or find\n");
}

TEST(ProjectDescriptionTest, AClassNameIsShortEnoughForItsFilesNames) {
  const std::string name(300, 'a');
  std::vector<ProjectWarning> warnings;
  const ProjectDescription project =
      described("CREATE TABLE " + name + " (id INTEGER PRIMARY KEY);", warnings);
  ASSERT_EQ(project.tables.size(), 1u);
  const std::string klass = project.tables[0].className;
  EXPECT_EQ(klass, "A" + std::string(235, 'a'));
  EXPECT_EQ((klass + "DataSource.java").size() + 4, 255u) << "room for a number after it";
  EXPECT_EQ(project.tables[0].sqlName, name);
  EXPECT_EQ(warningLines(warnings),
            "app.sql: warning: table '" + name + "': its class is '" + klass + "'\n");
}

TEST(ProjectDescriptionTest, ConstantsThatWouldClashAreNumbered) {
  std::vector<ProjectWarning> warnings;
  const ProjectDescription project = described(
      "CREATE TABLE a (b_c INTEGER PRIMARY KEY, bC TEXT);\n"
      "CREATE TABLE a_b (c TEXT, \"a-b\" TEXT);\n",
      warnings);
  ASSERT_EQ(project.tables.size(), 2u);
  EXPECT_EQ(lines(project.tables[0]),
            "A TABLE_A a, rowid alias\n"
            "  b_c Long bC A_B_C key 1\n"
            "  bC String bC2 A_B_C2\n");
  EXPECT_EQ(lines(project.tables[1]),
            "AB TABLE_AB a_b, rowid rowid as rowid\n"
            "  c String c AB_C\n"
            "  \"a-b\" String aB AB_A_B\n");
}

TEST(ProjectDescriptionTest, OnCreateTakesTheSchemasOwnStatementsInAnOrderSqliteAccepts) {
  // sqlite_schema keeps the order of creation; a table renamed after its index was made, or
  // a schema edited by hand, may list an index or a trigger before its table.
  ProjectSource source = sqlSource(
      "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'x');\n"
      "CREATE INDEX person_name ON person (name);\n"
      "CREATE TRIGGER person_named AFTER INSERT ON person BEGIN SELECT 1; END;\n"
      "CREATE VIEW names AS SELECT name FROM person;\n");
  ASSERT_EQ(source.statements.size(), 4u);
  std::rotate(source.statements.begin(), source.statements.begin() + 1, source.statements.end());
  std::vector<ProjectWarning> warnings;
  const ProjectDescription project =
      describeProject(source, {"app.db", std::nullopt, {}}, warnings);
  EXPECT_EQ(project.createStatements,
            (std::vector<std::string>{
                "CREATE VIEW names AS SELECT name FROM person",
                "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'x')",
                "CREATE INDEX person_name ON person (name)",
                "CREATE TRIGGER person_named AFTER INSERT ON person BEGIN SELECT 1; END"}));
  ASSERT_EQ(project.tables.size(), 2u);
  EXPECT_EQ(project.tables[0].sqlName, "names");
  EXPECT_EQ(project.tables[1].sqlName, "person");
}

TEST(ProjectDescriptionTest, AStatementSqliteRefusesInEveryOrderIsBadInput) {
  ProjectSource source = sqlSource("CREATE TABLE person (id INTEGER PRIMARY KEY);\n");
  source.statements.push_back(
      {{"index", "lost", "gone", "CREATE INDEX lost ON gone (x)"}, "app.sql"});
  std::vector<ProjectWarning> warnings;
  try {
    describeProject(source, {"app.db", std::nullopt, {}}, warnings);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "\"app.sql\": SQLite refuses the index lost in every order of the schema: no "
                 "such table: main.gone");
  }
}

TEST(ProjectDescriptionTest, AViewSqliteCannotReadIsCreatedButGetsNoClasses) {
  ProjectSource source = sqlSource("CREATE TABLE t (id INTEGER PRIMARY KEY);");
  source.statements.push_back(
      {{"view", "v", "v", "CREATE VIEW v AS SELECT x FROM gone"}, "app.sql"});
  std::vector<ProjectWarning> warnings;
  const ProjectDescription project =
      describeProject(source, {"app.db", std::nullopt, {}}, warnings);
  EXPECT_EQ(project.createStatements.size(), 2u);
  ASSERT_EQ(project.tables.size(), 1u);
  EXPECT_EQ(warningLines(warnings),
            "app.sql: warning: view 'v' gets no classes: SQLite cannot read its columns (no such "
            "table: main.gone); onCreate still creates it\n");
}

TEST(ProjectDescriptionTest, TheVersionIsTheDatabasesOrTheOneAskedForNeverLower) {
  struct Case {
    int userVersion;
    std::optional<int> asked;
    std::vector<int> steps;
    int expected;  // 0: refused
  } cases[] = {
      {0, std::nullopt, {}, 1},     {7, std::nullopt, {}, 7}, {7, 9, {}, 9}, {7, 3, {}, 0},
      {2, std::nullopt, {3, 4}, 4}, {2, 3, {3, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userVersion);
    std::vector<ProjectWarning> warnings;
    const ProjectSource source =
        sqlSource("CREATE TABLE t (id INTEGER PRIMARY KEY)", c.userVersion);
    if (c.expected == 0) {
      EXPECT_THROW(describeProject(source, {"app.db", c.asked, c.steps}, warnings), Failure);
    } else {
      EXPECT_EQ(describeProject(source, {"app.db", c.asked, c.steps}, warnings).version,
                c.expected);
    }
  }
}

TEST(ProjectDescriptionTest, TableFilesBecomeTheWindowsCreateStatementOrAreLeftOut) {
  const std::vector<SourceTable> tables = {
      {"person",
       {"INTEGER PRIMARY KEY=Id", "TEXT=first name", "VARCHAR(20)=group"},
       "P.txt",
       {},
       {}},
      {"PERSON", {"TEXT=x"}, "P2.txt", {}, {}},
      {"bad", {"INTEGER PRIMARY KEY=a", "INTEGER PRIMARY KEY=b"}, "B.txt", {}, {}},
      {"empty", {}, "E.txt", {}, {}},
  };
  std::vector<ProjectWarning> warnings;
  const ProjectSource source = sourceOfDataTables(tables, warnings);
  ASSERT_EQ(source.statements.size(), 1u);
  EXPECT_EQ(source.statements[0].statement.sql,
            "CREATE TABLE person (id INTEGER PRIMARY KEY, \"first name\" TEXT, \"group\" "
            "VARCHAR(20))");
  EXPECT_EQ(warningLines(warnings),
            "P2.txt: warning: table 'person' left out: an earlier table file gives a table of the "
            "same name; no file and no CREATE is written for it\n"
            "B.txt: warning: table 'bad' left out: SQLite refuses its CREATE statement: table "
            "\"bad\" has more than one primary key; no file and no CREATE is written for it\n"
            "E.txt: warning: table 'empty' left out: it has no fields; no file and no CREATE is "
            "written for it\n");
}

TEST(ProjectDescriptionTest, UpgradeStepsAreTheMigrationFilesOfThePackage) {
  struct Case {
    std::vector<std::string> files;
    std::vector<int> expected;
    bool refused;
  } cases[] = {
      {{}, {}, false},
      {{"Migration2To3.java", "Migration1To2.java", "Person.java", "Migration1To3.java",
        "Migration01To2.java", "Migration3To4.kt"},
       {2, 3},
       false},
      {{"Migration1To2.java", "Migration3To4.java"}, {}, true},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    for (const std::string& file : c.files) std::ofstream(folder.path() + "/" + file) << "x";
    if (c.refused)
      EXPECT_THROW(upgradeStepsIn(folder.path()), Failure);
    else
      EXPECT_EQ(upgradeStepsIn(folder.path()), c.expected);
  }
  EXPECT_EQ(upgradeStepsIn("/nonexistent/folder"), std::vector<int>{});
}

}  // namespace
}  // namespace tw
