// check: one finding per fault that the window's text would carry into the app, each on the
// line it is about, as an error when the code would not compile or run and a warning otherwise.
#include "CliTesting.h"

namespace tw::testing {
namespace {

class CheckTest : public ::testing::Test {
 protected:
  Outcome check(const std::string& table, const std::vector<std::string>& entries,
                const std::string& format = "text") {
    writeFile(file, tableFileBytes(entries));
    return runGen({"check", "--table", table, "--file", file, "--format", format});
  }
  TemporaryFolder folder;
  const std::string file = folder / "table.txt";
};

TEST_F(CheckTest, CleanTableHasNoFinding) {
  const Outcome run = check("person", {"INTEGER PRIMARY KEY=id", "TEXT=name", "REAL=Price",
                                       "INTEGER=count", "BLOB=photo", "NULL=note"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckTest, EachFaultIsOneFindingOnItsLine) {
  struct Case {
    const char* what;
    std::string table;
    std::vector<std::string> entries;
    std::string finding;  // after "FILE"
    int status;
  };
  const std::vector<Case> cases = {
      {"field named by a Java keyword",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT=Class"},
       ":2: error: field name 'Class' gives the member 'class', a Java keyword [TW005]",
       1},
      {"field name that is no Java identifier",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT=first-name"},
       ":2: error: field name 'first-name' is not a Java identifier [TW006]",
       1},
      {"field name with blanks around it",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT= name"},
       ":2: error: field name ' name' is not a Java identifier [TW006]",
       1},
      {"class name that is no Java identifier",
       "my table",
       {"INTEGER PRIMARY KEY=id"},
       ": error: table name 'my table' gives the class 'My table', which is not a Java identifier "
       "[TW001]",
       1},
      {"object named by a Java keyword",
       "new",
       {"INTEGER PRIMARY KEY=id"},
       ": error: table name 'new' gives the object 'new', a Java keyword [TW002]",
       1},
      {"SQLite keyword that breaks CREATE",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT=order"},
       ":2: error: field name 'order' is an SQLite keyword, which the CREATE statement leaves "
       "unquoted [TW007]",
       1},
      {"SQLite keyword that SQLite still reads as a name",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT=key"},
       ":2: warning: field name 'key' is an SQLite keyword, which the CREATE statement leaves "
       "unquoted [TW007]",
       0},
      {"table named by an SQLite keyword",
       "group",
       {"INTEGER PRIMARY KEY=id"},
       ": error: table name 'group' is an SQLite keyword, which the CREATE statement leaves "
       "unquoted [TW003]",
       1},
      {"duplicate field names, as SQLite compares them",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT=Name", "TEXT=NAME"},
       ":3: error: field name 'NAME' repeats the field of line 2, as SQLite compares names [TW008]",
       1},
      {"two primary keys",
       "person",
       {"INTEGER PRIMARY KEY=id", "INTEGER PRIMARY KEY AUTOINCREMENT=code"},
       ":2: error: a second PRIMARY KEY; the first is on line 1 [TW013]",
       1},
      {"no id, nor an INTEGER PRIMARY KEY",
       "person",
       {"TEXT=name"},
       ": error: no field named id and no single INTEGER PRIMARY KEY: the insert and delete "
       "methods call setID and getID [TW014]",
       1},
      {"no id, but an INTEGER PRIMARY KEY the methods key on",
       "person",
       {"INTEGER PRIMARY KEY=person_key", "TEXT=name"},
       ": warning: no field named id: the insert and delete methods key on 'person_key', the "
       "INTEGER PRIMARY KEY [TW015]",
       0},
      {"type outside the seven",
       "person",
       {"INTEGER PRIMARY KEY=id", "VARCHAR(20)=name"},
       ":2: error: type 'VARCHAR(20)' is none of the seven types of the type box, so its Java "
       "type is 'VARCHAR(20)' itself [TW011]",
       1},
      {"no type",
       "person",
       {"INTEGER PRIMARY KEY=id", "=name"},
       ":2: error: field has no type, so its Java type is empty [TW010]",
       1},
      {"no name",
       "person",
       {"INTEGER PRIMARY KEY=id", "TEXT="},
       ":2: error: field has no name [TW004]",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome run = check(c.table, c.entries);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, file + c.finding + "\n");
  }
}

TEST_F(CheckTest, HostileTypesAreReportedNotRun) {
  const Outcome run =
      check("person", {"INTEGER PRIMARY KEY=id", "TEXT); ATTACH DATABASE 'x.db' AS x; --=name",
                       "TEXT DEFAULT \"x\"=note"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(file + ":2: error: type 'TEXT); ATTACH DATABASE 'x.db' AS x; --' is not "
                                "a column type to SQLite"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(file + ":3: error: type 'TEXT DEFAULT \"x\"' holds a quote or a "
                                "backslash, which breaks the Java string of the CREATE statement"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists("x.db"));
}

TEST_F(CheckTest, FindingsOfATableFromADataFolderNameItsFile) {
  std::filesystem::create_directory(folder / "Data");
  writeFile(folder / "Data/PERSON.txt", tableFileBytes({"TEXT=name"}));
  const Outcome run = runGen({"check", "--table", "Person", "--data", folder / "Data"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind(folder / "Data/PERSON.txt: error: no field named id", 0), 0u) << run.err;
}

TEST_F(CheckTest, FindingsOfASchemaNameItsFileAndTheFieldsPosition) {
  const std::string sql = folder / "schema.sql";
  writeFile(sql,
            "CREATE TABLE other (id INTEGER PRIMARY KEY);\n"
            "CREATE TABLE person (id INTEGER PRIMARY KEY, class TEXT, amount NUMERIC);\n");
  const Outcome run = runGen({"check", "--table", "Person", "--sql", sql});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, sql +
                         ": warning: table 'Person': The column \"amount\" of type NUMERIC has "
                         "NUMERIC affinity; it became REAL. [TW100]\n" +
                         sql +
                         ":2: error: field name 'class' gives the member 'class', a Java "
                         "keyword [TW005]\n");
}

// --format json: the same findings as one JSON array on standard output, nothing on standard
// error, and the same exit status; a table with no finding gives an empty array.
TEST_F(CheckTest, JsonFormatListsTheFindingsWithTheirCodes) {
  const std::string sql = folder / "schema.sql";
  writeFile(sql,
            "CREATE TABLE person (person_key INTEGER PRIMARY KEY, \"class\" TEXT,"
            " \"say \"\"hi\"\"\" TEXT, amount NUMERIC);\n"
            "CREATE TABLE clean (id INTEGER PRIMARY KEY);\n");
  const Outcome run = runGen({"check", "--table", "person", "--sql", sql, "--format", "json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const std::string at = "{\"file\": \"" + sql + "\", ";
  EXPECT_EQ(
      run.out,
      "[\n " + at +
          "\"line\": null, \"severity\": \"warning\", \"code\": \"TW100\", \"message\": "
          "\"table 'person': The column \\\"amount\\\" of type NUMERIC has NUMERIC affinity; it "
          "became REAL.\"},\n " +
          at +
          "\"line\": null, \"severity\": \"warning\", \"code\": \"TW015\", \"message\": "
          "\"no field named id: the insert and delete methods key on 'person_key', the "
          "INTEGER PRIMARY KEY\"},\n " +
          at +
          "\"line\": 2, \"severity\": \"error\", \"code\": \"TW005\", \"message\": \"field "
          "name 'class' gives the member 'class', a Java keyword\"},\n " +
          at +
          "\"line\": 3, \"severity\": \"error\", \"code\": \"TW006\", \"message\": \"field "
          "name 'say \\\"hi\\\"' is not a Java identifier\"}\n]\n");
  const Outcome clean = runGen({"check", "--table", "clean", "--sql", sql, "--format=json"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "[]\n");
  // A table file's 8-bit text that is no UTF-8 still gives JSON: each such byte as its character.
  const Outcome latin = check(
      "person", {"INTEGER PRIMARY KEY=id", "TEXT=pr\xe9-nom\x01", "TEXT=pr\xc3\xa9-nom"}, "json");
  std::string messages;
  for (std::size_t at = 0; (at = latin.out.find("\"message\": ", at)) != std::string::npos; ++at)
    messages += latin.out.substr(at, latin.out.find('}', at) - at) + "\n";
  EXPECT_EQ(messages,
            "\"message\": \"field name 'pr\\u00e9-nom\\u0001' is not a Java identifier\"\n"
            "\"message\": \"field name 'pr\xc3\xa9-nom' is not a Java identifier\"\n")
      << latin.out;
  const Outcome wrong = runGen({"check", "--table", "clean", "--sql", sql, "--format", "xml"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, "tablewright-gen: check: --format takes text or json, not 'xml'\n");
}

// The window's insert, delete and update key on the field named id and on the first field; each
// table whose key is another is a run-time fault, and no table whose key is that field is one.
TEST_F(CheckTest, EveryKeyTheWindowsMethodsMissIsAnError) {
  const std::string sql = folder / "schema.sql";
  writeFile(sql,
            "CREATE TABLE ok (id INTEGER PRIMARY KEY, name TEXT);\n"
            "CREATE TABLE textkey (id TEXT PRIMARY KEY, name TEXT);\n"
            "CREATE TABLE tagged (tag_key INTEGER PRIMARY KEY, label TEXT);\n"
            "CREATE TABLE notrowid (id INT PRIMARY KEY, name TEXT);\n"
            "CREATE TABLE comp (id INTEGER, lang TEXT, PRIMARY KEY (id, lang));\n"
            "CREATE TABLE nokey (name TEXT, id TEXT);\n"
            "CREATE TABLE keylast (name TEXT, id INTEGER PRIMARY KEY);\n");
  const std::string insert =
      ": error: insert sets 'id' to the new row id, but it is not the table's INTEGER PRIMARY "
      "KEY: the row keeps another id than its model [TW017]";
  const std::string update =
      ": error: update keys on the first field 'FIELD', which is not the table's primary key: it "
      "changes every row that shares its value [TW019]";
  const std::string del =
      ": error: delete keys on 'id', which is WHAT the table's primary key: it removes every row "
      "that shares its value [TW018]";
  auto with = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    const char* table;
    std::vector<std::string> findings;  // after "FILE:LINE", the importer's notices left out
  };
  const std::vector<Case> cases = {
      {"ok", {}},
      {"textkey", {}},
      {"tagged", {}},
      {"notrowid", {":1" + insert}},
      {"comp",
       {":1" + insert, ":1" + with(del, "WHAT", "only part of"),
        ":1" + with(update, "FIELD", "id")}},
      {"nokey", {":1" + with(update, "FIELD", "name"), ":2" + with(del, "WHAT", "not")}},
      {"keylast", {":1" + with(update, "FIELD", "name")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const Outcome run = runGen({"check", "--table", c.table, "--sql", sql});
    std::string errors;
    for (std::size_t line = 0, end; (end = run.err.find('\n', line)) != std::string::npos;
         line = end + 1) {
      if (run.err.compare(line, sql.size() + 1, sql + ":") == 0 &&
          run.err.find(": error: ", line) < end)
        errors += run.err.substr(line + sql.size(), end - line - sql.size()) + "\n";
    }
    std::string expected;
    for (const std::string& finding : c.findings) expected += finding + "\n";
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(run.status, c.findings.empty() ? 0 : 1) << run.err;
  }
}

TEST_F(CheckTest, UnreadableInputIsAnInputError) {
  const Outcome run = runGen({"check", "--table", "person", "--file", folder / "none.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tablewright-gen: Cannot open file \"" + (folder / "none.txt") +
                         "\". No such file or directory\n");
  EXPECT_EQ(runGen({"check", "--table", "person"}).status, 2);
}

}  // namespace
}  // namespace tw::testing
