// emit writes the very lines of the core's emitters, as the window's pages hold them, for the
// outputs and methods it is asked for; everything it cannot read or does not understand ends it
// with one line on standard error and nothing on standard output.
#include "CliTesting.h"

#include "emit/Emitters.h"
#include "model/FieldList.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::testing {
namespace {

FieldList fieldsOf(const std::vector<std::string>& entries) {
  FieldList fields;
  fields.ReplaceEntries(entries);
  return fields;
}

// The tables of the emitter tests: the worked example, no fields, blanks around names, a type
// the type box lacks, a text key, a key not named id, a field the parcel parameters hide.
struct Table {
  const char* name;
  std::vector<std::string> entries;
};
const std::vector<Table> kTables = {
    {"person", {"INTEGER PRIMARY KEY=id", "TEXT=name", "REAL=Price"}},
    {"empty", {}},
    {" OrderItem ", {"INTEGER PRIMARY KEY= id ", "TEXT=unitPrice"}},
    {"book", {"VARCHAR(20)=title", " REAL=price", "text=isbn"}},
    {"country", {"TEXT=code", "TEXT=name"}},
    {"tag", {"INTEGER PRIMARY KEY AUTOINCREMENT=tag_key", "TEXT=in"}},
};

class EmitTest : public ::testing::Test {
 protected:
  std::string fileOf(const Table& table) {
    const std::string path = folder / "table.txt";
    writeFile(path, tableFileBytes(table.entries));
    return path;
  }
  TemporaryFolder folder;
};

TEST_F(EmitTest, EachOutputIsTheCoreEmittersText) {
  using Emitter = Lines (*)(std::string_view, const FieldList&);
  const std::pair<const char*, Emitter> outputs[] = {{"define", defineHelperLines},
                                                     {"create", createStatementLines},
                                                     {"columns", columnArrayLines},
                                                     {"model", modelClassLines}};
  for (const Table& table : kTables) {
    SCOPED_TRACE(table.name);
    const std::string file = fileOf(table);
    const FieldList fields = fieldsOf(table.entries);
    std::string all;
    for (const auto& [what, emitter] : outputs) {
      SCOPED_TRACE(what);
      const std::string expected = emitter(table.name, fields).text();
      all += expected;
      EXPECT_EQ(runGen({"emit", "--table", table.name, "--file", file, "--what", what}).out,
                expected);
    }
    all += scriptLines(table.name, fields, {true, true, true, true, true}).text();
    const Outcome run = runGen({"emit", "--table", table.name, "--file", file});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, all) << "no --what gives all five outputs in their order";
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(EmitTest, EveryChoiceOfMethodsIsWrittenInTheWindowsOrder) {
  const char* const names[] = {"insert", "update", "delete", "find", "findall"};
  for (const Table& table : kTables) {
    SCOPED_TRACE(table.name);
    const std::string file = fileOf(table);
    const FieldList fields = fieldsOf(table.entries);
    for (int chosen = 1; chosen < 32; ++chosen) {
      // Named from the last to the first, so the list's order is never the order written.
      std::string list;
      for (int m = 4; m >= 0; --m) {
        if (chosen & (1 << m))
          list += std::string(list.empty() ? "" : ",") + names[m];
      }
      SCOPED_TRACE(list);
      const ScriptItems items{(chosen & 1) != 0, (chosen & 2) != 0, (chosen & 4) != 0,
                              (chosen & 8) != 0, (chosen & 16) != 0};
      EXPECT_EQ(runGen({"emit", "--table", table.name, "--file", file, "--what", "script",
                        "--methods", list})
                    .out,
                scriptLines(table.name, fields, items).text());
    }
  }
}

TEST_F(EmitTest, ListsNameOutputsInAnyOrderAndAllStandsForEvery) {
  const Table& person = kTables[0];
  const std::string file = fileOf(person);
  const FieldList fields = fieldsOf(person.entries);
  EXPECT_EQ(runGen({"emit", "--table=person", "--file=" + file, "--what=columns,define"}).out,
            defineHelperLines("person", fields).text() + columnArrayLines("person", fields).text());
  EXPECT_EQ(runGen({"emit", "--table", "person", "--file", file, "--what", "all"}).out,
            runGen({"emit", "--table", "person", "--file", file}).out);
  EXPECT_EQ(runGen({"emit", "--table", "person", "--file", file, "--what", "script", "--methods",
                    "find,all"})
                .out,
            scriptLines("person", fields, {true, true, true, true, true}).text());
}

TEST_F(EmitTest, LfLineEndsReplaceEachCrLfAndNothingElse) {
  const std::string file = fileOf(kTables[0]);
  std::string expected = runGen({"emit", "--table", "person", "--file", file}).out;
  for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 1);
  EXPECT_EQ(runGen({"emit", "--table", "person", "--file", file, "--eol", "lf"}).out, expected);
  EXPECT_EQ(runGen({"emit", "--table", "person", "--file", file, "--eol", "crlf"}).out,
            runGen({"emit", "--table", "person", "--file", file}).out);
}

TEST_F(EmitTest, DataFindsTheTableFileByNameAsLoadDoes) {
  std::filesystem::create_directory(folder / "Data");
  writeFile(folder / "Data/PERSON.txt", tableFileBytes(kTables[0].entries));
  for (const char* name : {"person", "Person", " PERSON "}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(runGen({"emit", "--table", name, "--data", folder / "Data"}).out,
              runGen({"emit", "--table", name, "--file", folder / "Data/PERSON.txt"}).out);
  }
}

TEST_F(EmitTest, DbAndSqlGiveTheSchemasFieldsUnderTheNameAsTyped) {
  const std::string sql = folder / "schema.sql";
  writeFile(sql, "CREATE TABLE Person (id INTEGER PRIMARY KEY, name TEXT, Price REAL);\n");
  const std::string db = folder / "app.db";
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle, readFile(sql).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(handle);

  const std::string expected =
      runGen({"emit", "--table", "person", "--file", fileOf(kTables[0])}).out;
  for (const auto& [source, path] : {std::pair{"--sql", sql}, std::pair{"--db", db}}) {
    SCOPED_TRACE(source);
    const Outcome run = runGen({"emit", "--table", "person", source, path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    const Outcome missing = runGen({"emit", "--table", "people", source, path});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err,
              "tablewright-gen: No table people in \"" + path + "\" (its tables: Person)\n");
  }
  // The file's content decides, not the option or the name: as the window reads a dropped file.
  const std::string sqlNamedDb = folder / "schema.db";
  writeFile(sqlNamedDb, readFile(sql));
  for (const auto& [source, path] :
       {std::pair{"--db", sql}, std::pair{"--sql", db}, std::pair{"--db", sqlNamedDb}}) {
    SCOPED_TRACE(std::string(source) + " " + path);
    EXPECT_EQ(runGen({"emit", "--table", "person", source, path}).out, expected);
  }
  writeFile(sqlNamedDb, "CREATE TABLE a (x);\nSELECT 1;\n");
  for (const char* source : {"--db", "--sql"}) {
    const Outcome refused = runGen({"emit", "--table", "a", source, sqlNamedDb});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.starts_with("tablewright-gen: Cannot import \"" + sqlNamedDb +
                                        "\": SQL line 2: SELECT does not define a schema"))
        << refused.err;
  }
}

// tables lists what --table can name, for scripts and the bash completion.
TEST_F(EmitTest, TablesListsTheNamesThatTableTakes) {
  const std::string sql = folder / "schema.sql";
  writeFile(sql,
            "CREATE TABLE Person (id INTEGER PRIMARY KEY);\nCREATE VIEW v AS SELECT 1;\n"
            "CREATE TABLE \"my pet\" (id INTEGER);\n");
  std::filesystem::create_directory(folder / "Data");
  writeFile(folder / "Data/PERSON.txt", tableFileBytes({"INTEGER PRIMARY KEY=id"}));
  writeFile(folder / "Data/ORDER.txt", tableFileBytes({"TEXT=name"}));
  const Outcome fromSql = runGen({"tables", "--sql", sql});
  EXPECT_EQ(fromSql.status, 0);
  EXPECT_EQ(fromSql.out, "Person\nmy pet\n");
  EXPECT_EQ(fromSql.err, "");
  EXPECT_EQ(runGen({"tables", "--data", folder / "Data"}).out, "order\nperson\n");

  const Outcome missing = runGen({"tables", "--db", folder / "none.db"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "tablewright-gen: Cannot import \"" + (folder / "none.db") +
                             "\": No such file or directory\n");
  const Outcome noSource = runGen({"tables"});
  EXPECT_EQ(noSource.status, 2);
  EXPECT_EQ(noSource.err, "tablewright-gen: tables: one of --db | --sql | --data is required\n");
}

// Each bad command line or unreadable input: its exit status and the one line it writes.
TEST_F(EmitTest, BadInputEndsWithOneClearLineAndNoOutput) {
  const std::string file = fileOf(kTables[0]);
  std::filesystem::create_directory(folder / "Data");
  const std::string data = folder / "Data";
  const std::string missing = folder / "missing.txt";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"emit", "--table", "person", "--file", missing},
       1,
       "tablewright-gen: Cannot open file \"" + missing + "\". No such file or directory"},
      {{"emit", "--table", "person", "--file", data},
       1,
       "tablewright-gen: Cannot open file \"" + data + "\". Is a directory"},
      // Opened, but no byte of it can be read, whoever runs the test.
      {{"emit", "--table", "person", "--file", "/proc/self/mem"},
       1,
       "tablewright-gen: Cannot open file \"/proc/self/mem\". Input/output error"},
      {{"emit", "--table", "person", "--data", data},
       1,
       "tablewright-gen: No table person in \"" + data + "\": no file \"" + data + "/PERSON.txt\""},
      {{"emit", "--table", "person", "--data", missing},
       1,
       "tablewright-gen: No Data folder \"" + missing + "\""},
      {{"emit", "--table", "../x", "--data", data},
       1,
       R"(tablewright-gen: Table name may not contain a path separator ("/" or "\"))"},
      {{"emit", "--table", "person", "--file", file, "--what", "define,modle"},
       2,
       "tablewright-gen: emit: unknown output 'modle' in --what (define, create, columns, model, "
       "script, or all)"},
      {{"emit", "--table", "person", "--file", file, "--methods", "insert,remove"},
       2,
       "tablewright-gen: emit: unknown method 'remove' in --methods (insert, update, delete, find, "
       "findall, or all)"},
      {{"emit", "--table", "person", "--file", file, "--methods", "insert,"},
       2,
       "tablewright-gen: emit: empty method name in --methods"},
      {{"emit", "--table", "person", "--file", file, "--what", "define", "--methods", "find"},
       2,
       "tablewright-gen: emit: --methods needs script among the outputs of --what"},
      {{"emit", "--table", "person", "--file", file, "--eol", "cr"},
       2,
       "tablewright-gen: emit: unknown line end 'cr' in --eol (lf or crlf)"},
      {{"emit", "--table", " ", "--file", file},
       2,
       "tablewright-gen: emit: --table needs a name that is not blank"},
      {{"emit", "--file", file}, 2, "tablewright-gen: emit: --table is required"},
      {{"emit", "--table", "person"},
       2,
       "tablewright-gen: emit: one of --file | --data | --db | --sql is required"},
      {{"emit", "--table", "person", "--file", file, "--data", data},
       2,
       "tablewright-gen: emit: --file and --data cannot be given together"},
      {{"emit", "--table", "person", "--file", file, "--table", "x"},
       2,
       "tablewright-gen: emit: --table given twice"},
      {{"emit", "--table", "person", "--file"}, 2, "tablewright-gen: emit: --file needs a value"},
      {{"emit", "--table", "person", "--file", file, "--colour"},
       2,
       "tablewright-gen: emit: unknown option --colour"},
      {{"emit", "--tabel", "person", "--file", file},
       2,
       "tablewright-gen: emit: unknown option --tabel; did you mean --table?"},
      {{"emit", "--table", "person", "--file", file, "--method=insert"},
       2,
       "tablewright-gen: emit: unknown option --method; did you mean --methods?"},
      {{"emit", "person"}, 2, "tablewright-gen: emit: unexpected argument 'person'"},
      {{},
       2,
       "tablewright-gen: no command given (emit, project, check, migrate or tables; see --help)"},
      {{"emitt"},
       2,
       "tablewright-gen: unknown command 'emitt' "
       "(emit, project, check, migrate or tables; see --help)"},
  };
  for (const Case& c : cases) {
    std::string command;
    for (const std::string& arg : c.args) command += " " + arg;
    SCOPED_TRACE(command);
    const Outcome run = runGen(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.line + "\n");
  }
}

TEST_F(EmitTest, UnreadableTableFileIsNamedWithTheSystemsReason) {
  const std::string file = fileOf(kTables[0]);
  chmod(file.c_str(), 0);
  if (access(file.c_str(), R_OK) == 0)
    GTEST_SKIP() << "this user reads files whatever their permissions say";
  const Outcome run = runGen({"emit", "--table", "person", "--file", file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tablewright-gen: Cannot open file \"" + file + "\". Permission denied\n");
}

TEST(Help, EveryCommandAndTheProgramAnswerHelpAndVersionOnStandardOutput) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"emit", "--help"},
                                               {"project", "--help"},
                                               {"check", "--table", "x", "--help"}}) {
    const Outcome run = runGen(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: tablewright-gen", 0), 0u) << args.front();
    EXPECT_EQ(run.err, "");
  }
  const Outcome version = runGen({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("tablewright-gen ", 0), 0u);
}

}  // namespace
}  // namespace tw::testing
