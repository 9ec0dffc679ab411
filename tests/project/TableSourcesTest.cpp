#include "project/TableSources.h"

#include "tests/core/FailureTesting.h"
#include "tests/core/SchemaTesting.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace tw {
namespace {

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Each table as one text: its name and origin, its entries, its notices with "name:" before
// those about a name.
std::string tablesOf(const ImportedSchema& schema) {
  std::string text;
  for (const ImportedTable& table : schema.tables) {
    text += table.name + " from '" + table.origin + "'\n";
    for (const std::string& entry : table.entries) text += "  " + entry + "\n";
    for (const TableNotice& notice : table.notices)
      text += std::string(notice.aboutName ? "  name: " : "  other: ") + notice.text + "\n";
  }
  return text;
}

constexpr const char* kSchema =
    "CREATE TABLE person (id INTEGER PRIMARY KEY, \"order\" NUMERIC, Class TEXT NOT NULL);";

// The notices about names are the ones check and project word anew; the rest they report as the
// importer words them. Both sorts keep the importer's order, which the window shows.
TEST(TableSources, SqlTextGivesItsTablesWithTheNoticesAboutNamesMarked) {
  EXPECT_EQ(tablesOf(readTables(TableInput::sql(kSchema))),
            "person from ''\n"
            "  INTEGER PRIMARY KEY=id\n"
            "  REAL=order\n"
            "  TEXT=Class\n"
            "  other: The column \"order\" of type NUMERIC has NUMERIC affinity; it became REAL.\n"
            "  name: The column \"order\" is an SQL keyword; the CREATE TABLE written for it "
            "fails until it is renamed or quoted.\n"
            "  name: The column \"Class\" is a Java keyword in lower case (class); the Java "
            "written for it does not compile until it is renamed.\n"
            "  other: The fields do not hold the columns' constraints: NOT NULL on Class.\n");
}

// A file is told by its content, whatever its name: the same schema as SQL text and as a
// database gives the same tables, and a table file its one table named as Load names it.
TEST(TableSources, AFileIsToldByItsContentAndNamesItselfAsTheTablesOrigin) {
  TestFolder folder;
  const std::string sql = folder / "app.db";  // SQL text, despite its name
  write(sql, kSchema);
  const std::string database = folder / "app.sql";  // a database, despite its name
  Connection(database).run(kSchema);
  const std::string tableFile = folder / "PERSON.txt";
  write(tableFile, "INTEGER PRIMARY KEY=id\nTEXT=name\n");

  const std::string fromText = tablesOf(readTables(TableInput::sql(kSchema)));
  const auto from = [&](const std::string& path) {
    std::string text = tablesOf(readTables(TableInput::file(path)));
    text.replace(text.find(path), path.size(), "");
    return text;
  };
  EXPECT_EQ(from(sql), fromText);
  EXPECT_EQ(from(database), fromText);
  EXPECT_EQ(from(tableFile), "person from ''\n  INTEGER PRIMARY KEY=id\n  TEXT=name\n");
}

// Every source that cannot give tables says why in one failure, and the file is left as it was.
TEST(TableSources, AnInputThatGivesNoTablesFailsWithTheReason) {
  TestFolder folder;
  const std::string empty = folder / "empty.sql";
  write(empty, "");
  const std::string noTable = folder / "view.sql";
  write(noTable, "CREATE VIEW v AS SELECT 1;");
  struct Case {
    TableInput input;
    std::string failure;
  };
  const Case cases[] = {
      {TableInput::file(folder / "missing.db"),
       "Cannot import \"" + folder / "missing.db" + "\": No such file or directory"},
      {TableInput::file(folder.path()),
       "Cannot import \"" + folder.path() + "\": it is not a regular file"},
      {TableInput::file(empty), "Cannot import \"" + empty + "\": the file is empty"},
      {TableInput::file(noTable),
       "Cannot import \"" + noTable + "\": The SQL text defines no table"},
      {TableInput::sql("CREATE TABLE t (a);\nATTACH 'x.db' AS x;"),
       "SQL line 2: ATTACH does not define a schema; only CREATE, ALTER and DROP of tables, "
       "indexes, views and triggers, transactions and PRAGMAs that set up a schema are run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    EXPECT_EQ(failureOf([&] { readTables(c.input); }), c.failure);
  }
  std::ifstream kept(noTable);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "CREATE VIEW v AS SELECT 1;");
}

TEST(TableSources, ATableIsFoundByNameAsSqliteFindsItOrTheTablesThereAreAreNamed) {
  const ImportedSchema schema =
      readTables(TableInput::sql("CREATE TABLE Person (a); CREATE TABLE pet (b);"));
  EXPECT_EQ(findTable(schema.tables, " PERSON ", "app.sql").name, "Person");
  EXPECT_EQ(failureOf([&] { findTable(schema.tables, "owner", "app.sql"); }),
            "No table owner in \"app.sql\" (its tables: Person, pet)");
}

}  // namespace
}  // namespace tw
