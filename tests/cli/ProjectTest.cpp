// project: the files of a data layer, written whole or not at all, kept as they are when they
// already hold what would be written, and every adaptation and left-out table reported.
#include "CliTesting.h"

#include "emit/Emitters.h"
#include "model/FieldList.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

std::string withLf(const Lines& lines) {
  std::string text;
  lines.appendWithLf(text);
  return text;
}

// Every file below the folder with its bytes, hidden ones included.
std::map<std::string, std::string> treeOf(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    tree[name] = entry.is_regular_file() ? readFile(entry.path()) : "(folder)";
  }
  return tree;
}

class ProjectTest : public ::testing::Test {
 protected:
  ProjectTest() {
    fs::create_directories(folder / "Data");
    fs::create_directories(folder / "src");
  }
  void table(const std::string& file, const std::vector<std::string>& entries) {
    writeFile(folder / ("Data/" + file), tableFileBytes(entries));
  }
  Outcome project(std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"project",         "--data", data, "--package",
                                     "com.example.app", "--out",  out};
    args.insert(args.end(), more.begin(), more.end());
    return runGen(args);
  }
  Outcome projectFromSql(const std::string& sql) {
    writeFile(folder / "schema.sql", sql);
    return runGen(
        {"project", "--sql", folder / "schema.sql", "--package", "com.example.app", "--out", out});
  }
  std::string written(const std::string& name) {
    return readFile(folder / ("src/com/example/app/" + name));
  }

  TemporaryFolder folder;
  const std::string data = folder / "Data";
  const std::string out = folder / "src";
};

TEST_F(ProjectTest, WritesTheOpenHelperAndPerTableTheModelAndItsDataSource) {
  const std::vector<std::string> person = {"INTEGER PRIMARY KEY=id", "TEXT=name"};
  table("PERSON.txt", person);
  const Outcome run = project();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");

  EXPECT_EQ(written("OpenHelper.java"),
            "package com.example.app;\n"
            "\n"
            "import android.content.Context;\n"
            "import android.database.sqlite.SQLiteDatabase;\n"
            "import android.database.sqlite.SQLiteOpenHelper;\n"
            "\n"
            "public class OpenHelper extends SQLiteOpenHelper {\n"
            "public static final String DATABASE_NAME = \"app.db\";\n"
            "public static final int DATABASE_VERSION = 1;\n"
            "public static final String  TABLE_PERSON = \"person\";\n"
            "public static final String PERSON_ID = \"id\";\n"
            "public static final String PERSON_NAME = \"name\";\n"
            "private static final String TABLE_CREATE_PERSON = \n"
            " \"CREATE TABLE \"+ TABLE_PERSON +\" (\"+\n"
            "PERSON_ID + \" INTEGER PRIMARY KEY, \"+\n"
            "PERSON_NAME + \" TEXT)\";\n"
            "public OpenHelper(Context context){\n"
            "super(context, DATABASE_NAME, null, DATABASE_VERSION);\n"
            "}\n"
            "@Override\n"
            "public void onCreate(SQLiteDatabase db){\n"
            "db.execSQL(TABLE_CREATE_PERSON);\n"
            "}\n"
            "@Override\n"
            "public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion){\n"
            "}\n"
            "}\n");
  FieldList fields;
  fields.ReplaceEntries(person);
  EXPECT_EQ(written("Person.java"),
            "package com.example.app;\n\n" + withLf(modelClassLines("person", fields)));
  EXPECT_EQ(written("PersonDataSource.java"),
            "package com.example.app;\n"
            "\n"
            "import android.content.ContentValues;\n"
            "import android.content.Context;\n"
            "import android.database.Cursor;\n"
            "import android.database.SQLException;\n"
            "import android.database.sqlite.SQLiteDatabase;\n"
            "import java.util.ArrayList;\n"
            "import java.util.List;\n"
            "\n"
            "public class PersonDataSource {\n"
            "private SQLiteDatabase database;\n"
            "private final OpenHelper helper;\n"
            "private static final String[] person_cols = {\n"
            "OpenHelper. PERSON_ID, \n"
            "OpenHelper. PERSON_NAME};\n"
            "public PersonDataSource(Context context){\n"
            "helper = new OpenHelper(context);\n"
            "}\n"
            "public void open() throws SQLException {\n"
            "database = helper.getWritableDatabase();\n"
            "}\n"
            "public void close(){\n"
            "helper.close();\n"
            "}\n" +
                withLf(scriptLines("person", fields, {true, true, true, true, true})) + "}\n");
  EXPECT_EQ(treeOf(out).size(), 6u) << "com, example, app and the three files; nothing else";
}

TEST_F(ProjectTest, UnchangedRunKeepsEveryFilesBytesAndTime) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  table("TAG.txt", {"INTEGER PRIMARY KEY=id", "TEXT=label"});
  ASSERT_EQ(project().status, 0);
  const auto before = treeOf(out);
  const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  for (const auto& [name, bytes] : before)
    utimensat(AT_FDCWD, (folder / ("src/" + name)).c_str(), past, 0);

  const Outcome again = project();
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(treeOf(out), before);
  for (const auto& [name, bytes] : before) {
    struct stat info;
    stat((folder / ("src/" + name)).c_str(), &info);
    EXPECT_EQ(info.st_mtim.tv_sec, 1000000000) << name;
  }
}

TEST_F(ProjectTest, OtherTextInAFileStopsTheWholeRunUnlessForced) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  ASSERT_EQ(project().status, 0);
  const std::string helper = folder / "src/com/example/app/OpenHelper.java";
  const std::string model = folder / "src/com/example/app/Person.java";
  const std::string original = readFile(model);
  writeFile(model, "// the user's own edits\n");
  fs::remove(helper);

  const auto before = treeOf(out);
  const Outcome refused = project();
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "tablewright-gen: \"" + model +
                             "\" holds other text than project writes; --force replaces it\n");
  EXPECT_EQ(treeOf(out), before) << "nothing is written, the missing file neither";

  const Outcome forced = project({"--force"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(readFile(model), original);
  EXPECT_TRUE(fs::exists(helper));
}

TEST_F(ProjectTest, FailedWriteLeavesTheFolderAsItWas) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  fs::create_directories(folder / "src/com");
  writeFile(folder / "src/com/example", "a file where the package's folder goes");
  const auto before = treeOf(out);
  const Outcome run = project();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tablewright-gen: Cannot create folder \"" + out +
                         "/com/example/app\". Not a directory\n")
      << run.err;
  EXPECT_EQ(treeOf(out), before);
}

// Each schema that the window's text cannot serve as it stands: what project reports about it.
TEST_F(ProjectTest, ReportsEveryAdaptationAndEveryTableLeftOut) {
  struct Case {
    const char* what;
    std::string sql;
    std::vector<std::string> warnings;  // after "FILE"
  };
  const std::vector<Case> cases = {
      {"Java keyword, SQLite keyword, space and dash",
       "CREATE TABLE t (id INTEGER PRIMARY KEY, class TEXT, \"order\" TEXT, \"a b\" TEXT, "
       "\"c-d\" TEXT);",
       {":2: warning: table 't': field name 'class' is written 'class_' in Java",
        ":3: warning: table 't': field name 'order' is quoted in SQL: an SQLite keyword",
        ":4: warning: table 't': field name 'a b' is written 'a_b' in Java",
        ":4: warning: table 't': field name 'a b' is quoted in SQL: not a plain SQL name",
        ":5: warning: table 't': field name 'c-d' is written 'c_d' in Java",
        ":5: warning: table 't': field name 'c-d' is quoted in SQL: not a plain SQL name"}},
      {"table named by keywords and a taken class",
       "CREATE TABLE \"group\" (id INTEGER PRIMARY KEY); CREATE TABLE string (id INTEGER "
       "PRIMARY KEY); CREATE TABLE \"new\" (id INTEGER PRIMARY KEY);",
       {": warning: table 'group': table name 'group' is quoted in SQL: an SQLite keyword",
        ": warning: table 'string': table name 'string' is written 'string_' in Java",
        ": warning: table 'new': table name 'new' is written 'new_' in Java"}},
      {"composite key",
       "CREATE TABLE link (a INTEGER, b INTEGER, PRIMARY KEY (a, b));",
       {": warning: table 'link': The primary key (a, b) spans several columns; the fields do not "
        "hold it.",
        ": warning: table 'link': no field named id and no single INTEGER PRIMARY KEY, so the "
        "insert, update and delete methods are left out"}},
      {"key not first",
       "CREATE TABLE t (name TEXT, id INTEGER PRIMARY KEY);",
       {":1: warning: table 't': the first field, on which update keys, is not the key, so the "
        "update method is left out"}},
      {"two names that give one Java name",
       "CREATE TABLE t (id INTEGER PRIMARY KEY, \"a b\" TEXT, a_b TEXT); CREATE TABLE u (id "
       "INTEGER PRIMARY KEY);",
       {":3: warning: table 't' left out: field name 'a_b' gives the Java name of line 2"}},
      {"a constant another table already declares",
       "CREATE TABLE a (id INTEGER PRIMARY KEY, b_c TEXT); CREATE TABLE a_b (id INTEGER PRIMARY "
       "KEY, c TEXT);",
       {": warning: table 'a_b' left out: it would declare A_B_C a second time"}},
      {"a column whose constant is the table's own",
       "CREATE TABLE \"table\" (id INTEGER PRIMARY KEY, create_table TEXT); CREATE TABLE u (id "
       "INTEGER PRIMARY KEY);",
       {": warning: table 'table' left out: it would declare TABLE_CREATE_TABLE a second time"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(out);
    fs::create_directory(out);
    const Outcome run = projectFromSql(c.sql);
    EXPECT_EQ(run.status, 0);
    std::string expected;
    for (const std::string& warning : c.warnings)
      expected += (folder / "schema.sql") + warning + "\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_TRUE(fs::exists(folder / "src/com/example/app/OpenHelper.java"));
  }
}

TEST_F(ProjectTest, TablesTheirTextCannotCarryAreLeftOut) {
  table("BAD.txt", {"INTEGER PRIMARY KEY=id", "TEXT DEFAULT \"x\"=note"});
  table("EVIL.txt", {"INTEGER PRIMARY KEY=id", "TEXT); DROP TABLE person; --=note"});
  table("NONAME.txt", {"INTEGER PRIMARY KEY=id", "TEXT="});
  table("TWICE.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name", "TEXT=Name"});
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id"});
  const Outcome run = project();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            data +
                "/BAD.txt:2: warning: table 'bad' left out: type 'TEXT DEFAULT \"x\"' holds a "
                "quote, a backslash or a byte outside printable ASCII\n" +
                data +
                "/EVIL.txt: warning: table 'evil' left out: SQLite refuses its CREATE "
                "statement: more than one statement\n" +
                data + "/NONAME.txt:2: warning: table 'noname' left out: field 2 has no name\n" +
                data +
                "/TWICE.txt:3: warning: table 'twice' left out: field name 'Name' repeats "
                "the field of line 2\n");
  EXPECT_EQ(treeOf(out).count("com/example/app/Person.java"), 1u);
  EXPECT_EQ(treeOf(out).size(), 6u);
}

// The same tables in Kotlin: their files in the package's folder, and no Java beside them.
TEST_F(ProjectTest, KotlinWritesEveryTablesFilesInKotlin) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  table("ORDER.txt", {"INTEGER PRIMARY KEY=id", "TEXT=in"});
  const Outcome run = project({"--lang", "kotlin"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::vector<std::string> names;
  for (const auto& [name, text] : treeOf(folder / "src/com/example/app")) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"OpenHelper.kt", "Order.kt", "OrderDataSource.kt",
                                             "Person.kt", "PersonDataSource.kt"}));
  EXPECT_NE(written("OrderDataSource.kt").find("class OrderDataSource(private val db: "),
            std::string::npos);
  EXPECT_NE(run.err.find("ORDER.txt:2: warning: table 'order': column 'in' is written `in` in "
                         "Kotlin, a keyword of Kotlin's in backticks\n"),
            std::string::npos)
      << run.err;
}

TEST_F(ProjectTest, BadInputWritesNothing) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id"});
  writeFile(folder / "bad.sql", "CREATE TABLE t (id INTEGER PRIMARY KEY);\nDROP TABLE t;\n");
  fs::create_directories(folder / "empty");
  writeFile(folder / "empty/ONLY.txt", tableFileBytes({"TEXT="}));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string start;  // of the last line on standard error
  };
  const std::string missing = folder / "missing";
  const std::vector<Case> cases = {
      {{"--data", data, "--package", "com.example.app", "--out", missing},
       1,
       "tablewright-gen: Cannot open folder \"" + missing + "\". No such file or directory"},
      {{"--data", data, "--package", "com.example.app", "--out", data + "/PERSON.txt"},
       1,
       "tablewright-gen: Cannot open folder \"" + data + "/PERSON.txt\". Not a directory"},
      {{"--sql", folder / "bad.sql", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: Cannot import \"" + (folder / "bad.sql") + "\": "},
      {{"--db", folder / "bad.sql", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: Cannot import \"" + (folder / "bad.sql") +
           "\": it is not an SQLite database"},
      {{"--data", folder / "empty", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: No table to write: every table was left out"},
      {{"--data", data, "--package", "com.example.class", "--out", out},
       2,
       "tablewright-gen: project: --package 'com.example.class' is not a Java package name"},
      {{"--data", data, "--out", out}, 2, "tablewright-gen: project: --package is required"},
      {{"--data", data, "--package", "app"}, 2, "tablewright-gen: project: --out is required"},
      {{"--package", "app", "--out", out},
       2,
       "tablewright-gen: project: one of --db | --sql | --data is required"},
      {{"--data", data, "--package", "app", "--out", out, "--force=yes"},
       2,
       "tablewright-gen: project: --force takes no value"},
      {{"--data", data, "--package", "app", "--out", out, "--lang", "swift"},
       2,
       "tablewright-gen: project: --lang 'swift' is neither java nor kotlin"},
      {{"--data", data, "--package", "app", "--out", out, "--lang"},
       2,
       "tablewright-gen: project: --lang needs a value"},
      {{"--sql", folder / "bad.sql", "--package", "com.example.app", "--out", out, "--lang",
        "kotlin"},
       1,
       "tablewright-gen: Cannot import \"" + (folder / "bad.sql") + "\": "},
      {{"--data", data, "--package", "com.example.app", "--out", missing, "--lang", "kotlin"},
       1,
       "tablewright-gen: Cannot open folder \"" + missing + "\". No such file or directory"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"project"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string command;
    for (const std::string& arg : args) command += " " + arg;
    SCOPED_TRACE(command);
    const Outcome run = runGen(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    const std::size_t lastLine = run.err.rfind('\n', run.err.size() - 2) + 1;
    EXPECT_EQ(run.err.find(c.start, lastLine), lastLine) << run.err;
    // Only a left-out table's warning comes before.
    EXPECT_EQ(lastLine == 0, c.start.find("every table") == std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty(out));
  }
}

}  // namespace
}  // namespace tw::testing
