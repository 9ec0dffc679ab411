// project: the files of a data layer, written whole or not at all, kept as they are when they
// already hold what would be written, and every adaptation and left-out table reported.
#include "CliTesting.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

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
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  const Outcome run = project();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");

  EXPECT_EQ(
      written("OpenHelper.java"),
      "package com.example.app;\n"
      "\n"
      "import android.content.Context;\n"
      "import android.database.sqlite.SQLiteDatabase;\n"
      "import android.database.sqlite.SQLiteOpenHelper;\n"
      "\n"
      "/** Creates the app's database and upgrades it from the versions before. */\n"
      "public class OpenHelper extends SQLiteOpenHelper {\n"
      "    public static final String DATABASE_NAME = \"app.db\";\n"
      "    public static final int DATABASE_VERSION = 1;\n"
      "\n"
      "    public static final String TABLE_PERSON = \"person\";\n"
      "    public static final String PERSON_ID = \"id\";\n"
      "    public static final String PERSON_NAME = \"name\";\n"
      "\n"
      "    /** The schema's statements, in an order SQLite accepts. */\n"
      "    private static final String[] CREATE_STATEMENTS = {\n"
      "        \"CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT)\",\n"
      "    };\n"
      "\n"
      "    public OpenHelper(Context context) {\n"
      "        super(context, DATABASE_NAME, null, DATABASE_VERSION);\n"
      "    }\n"
      "\n"
      "    @Override\n"
      "    public void onCreate(SQLiteDatabase db) {\n"
      "        for (String statement : CREATE_STATEMENTS) {\n"
      "            db.execSQL(statement);\n"
      "        }\n"
      "    }\n"
      "\n"
      "    @Override\n"
      "    public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {\n"
      "        // No upgrade steps yet: each Migration<N>To<N+1> of this package adds its own.\n"
      "    }\n"
      "}\n");
  EXPECT_EQ(written("Person.java"),
            "package com.example.app;\n"
            "\n"
            "import android.os.Parcel;\n"
            "import android.os.Parcelable;\n"
            "\n"
            "/** A row of {@link OpenHelper#TABLE_PERSON}. */\n"
            "public class Person implements Parcelable {\n"
            "    public static final Parcelable.Creator<Person> CREATOR =\n"
            "            new Parcelable.Creator<Person>() {\n"
            "                @Override\n"
            "                public Person createFromParcel(Parcel in) {\n"
            "                    return new Person(in);\n"
            "                }\n"
            "\n"
            "                @Override\n"
            "                public Person[] newArray(int size) {\n"
            "                    return new Person[size];\n"
            "                }\n"
            "            };\n"
            "\n"
            "    private Long id;\n"
            "    private String name;\n"
            "\n"
            "    public Person() {\n"
            "    }\n"
            "\n"
            "    protected Person(Parcel in) {\n"
            "        if (in.readInt() != 0) {\n"
            "            this.id = in.readLong();\n"
            "        }\n"
            "        this.name = in.readString();\n"
            "    }\n"
            "\n"
            "    public Long getId() {\n"
            "        return id;\n"
            "    }\n"
            "\n"
            "    public void setId(Long id) {\n"
            "        this.id = id;\n"
            "    }\n"
            "\n"
            "    public String getName() {\n"
            "        return name;\n"
            "    }\n"
            "\n"
            "    public void setName(String name) {\n"
            "        this.name = name;\n"
            "    }\n"
            "\n"
            "    @Override\n"
            "    public int describeContents() {\n"
            "        return 0;\n"
            "    }\n"
            "\n"
            "    @Override\n"
            "    public void writeToParcel(Parcel dest, int flags) {\n"
            "        dest.writeInt(this.id != null ? 1 : 0);\n"
            "        if (this.id != null) {\n"
            "            dest.writeLong(this.id);\n"
            "        }\n"
            "        dest.writeString(this.name);\n"
            "    }\n"
            "}\n");
  EXPECT_EQ(
      written("PersonDataSource.java"),
      "package com.example.app;\n"
      "\n"
      "import android.content.ContentValues;\n"
      "import android.database.Cursor;\n"
      "import android.database.sqlite.SQLiteDatabase;\n"
      "import java.util.ArrayList;\n"
      "import java.util.List;\n"
      "\n"
      "/** Reads and writes the rows of {@link OpenHelper#TABLE_PERSON}. */\n"
      "public class PersonDataSource {\n"
      "    private static final String[] COLUMNS = {\n"
      "        OpenHelper.PERSON_ID,\n"
      "        OpenHelper.PERSON_NAME,\n"
      "    };\n"
      "\n"
      "    private static final String WHERE_KEY = OpenHelper.PERSON_ID + \" = ?\";\n"
      "\n"
      "    private final SQLiteDatabase db;\n"
      "\n"
      "    public PersonDataSource(SQLiteDatabase db) {\n"
      "        this.db = db;\n"
      "    }\n"
      "\n"
      "    /** Inserts the item; gives the new row's id, or -1 when SQLite refuses it. */\n"
      "    public long insert(Person item) {\n"
      "        long rowId = db.insert(OpenHelper.TABLE_PERSON, null, valuesOf(item));\n"
      "        if (rowId != -1) {\n"
      "            item.setId(rowId);\n"
      "        }\n"
      "        return rowId;\n"
      "    }\n"
      "\n"
      "    /** Writes the item over the row of its key; gives the number of rows changed. */\n"
      "    public int update(Person item) {\n"
      "        return db.update(OpenHelper.TABLE_PERSON, valuesOf(item), WHERE_KEY,\n"
      "                keyArgs(item.getId()));\n"
      "    }\n"
      "\n"
      "    /** Deletes the row of the item's key; gives the number of rows deleted. */\n"
      "    public int delete(Person item) {\n"
      "        return db.delete(OpenHelper.TABLE_PERSON, WHERE_KEY,\n"
      "                keyArgs(item.getId()));\n"
      "    }\n"
      "\n"
      "    /** The row of the key, or null when there is none. */\n"
      "    public Person find(Long id) {\n"
      "        List<Person> items = query(WHERE_KEY, keyArgs(id));\n"
      "        return items.isEmpty() ? null : items.get(0);\n"
      "    }\n"
      "\n"
      "    /** The rows that the selection picks, every row for a null selection. */\n"
      "    public List<Person> findAll(String selection, String[] selectionArgs) {\n"
      "        return query(selection, selectionArgs);\n"
      "    }\n"
      "\n"
      "    private static ContentValues valuesOf(Person item) {\n"
      "        ContentValues values = new ContentValues();\n"
      "        values.put(OpenHelper.PERSON_ID, item.getId());\n"
      "        values.put(OpenHelper.PERSON_NAME, item.getName());\n"
      "        return values;\n"
      "    }\n"
      "\n"
      "    private static String[] keyArgs(Long id) {\n"
      "        return new String[] {String.valueOf(id)};\n"
      "    }\n"
      "\n"
      "    private List<Person> query(String selection, String[] selectionArgs) {\n"
      "        List<Person> items = new ArrayList<>();\n"
      "        try (Cursor cursor = db.query(OpenHelper.TABLE_PERSON, COLUMNS,\n"
      "                selection, selectionArgs, null, null, null)) {\n"
      "            int idIndex = cursor.getColumnIndexOrThrow(OpenHelper.PERSON_ID);\n"
      "            int nameIndex = cursor.getColumnIndexOrThrow(OpenHelper.PERSON_NAME);\n"
      "            while (cursor.moveToNext()) {\n"
      "                Person item = new Person();\n"
      "                item.setId(cursor.isNull(idIndex) ? null : cursor.getLong(idIndex));\n"
      "                item.setName(cursor.isNull(nameIndex) ? null : "
      "cursor.getString(nameIndex));\n"
      "                items.add(item);\n"
      "            }\n"
      "        }\n"
      "        return items;\n"
      "    }\n"
      "}\n");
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

TEST_F(ProjectTest, OutIsCreatedWhenMissingAndHoldsOnlyWhatIsWritten) {
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name"});
  const std::string fresh = folder / "fresh/src";
  const Outcome run =
      runGen({"project", "--data", data, "--package", "com.example.app", "--out", fresh});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(treeOf(fresh).size(), 6u);
}

TEST_F(ProjectTest, TheVersionIsTheDatabasesAndOnUpgradeRunsTheStepsBesideIt) {
  writeFile(folder / "schema.sql", "CREATE TABLE t (id INTEGER PRIMARY KEY);");
  const std::string package = out + "/com/example/app/";
  fs::create_directories(package);
  writeFile(package + "Migration1To2.java", "// written by hand\n");
  writeFile(package + "Migration2To3.java", "// written by hand\n");
  const Outcome run = projectFromSql("CREATE TABLE t (id INTEGER PRIMARY KEY);");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string helper = written("OpenHelper.java");
  EXPECT_NE(helper.find("    public static final int DATABASE_VERSION = 3;\n"), std::string::npos);
  EXPECT_NE(
      helper.find("    public void onUpgrade(SQLiteDatabase db, int oldVersion, int newVersion) {\n"
                  "        if (oldVersion < 2) {\n"
                  "            Migration1To2.apply(db);\n"
                  "        }\n"
                  "        if (oldVersion < 3) {\n"
                  "            Migration2To3.apply(db);\n"
                  "        }\n"
                  "    }\n"),
      std::string::npos)
      << helper;

  const Outcome asked = runGen({"project", "--sql", folder / "schema.sql", "--package",
                                "com.example.app", "--out", out, "--version", "5", "--force"});
  ASSERT_EQ(asked.status, 0) << asked.err;
  EXPECT_NE(written("OpenHelper.java").find("DATABASE_VERSION = 5;"), std::string::npos);
}

// What project reports about schemas whose names Java or SQL cannot take as they stand.
TEST_F(ProjectTest, ReportsEveryAdaptationInChecksFormatNamingItsTable) {
  struct Case {
    const char* what;
    std::string sql;
    std::vector<std::string> warnings;  // after "FILE"
  };
  const std::vector<Case> cases = {
      {"Java keyword, SQLite keyword, space and dash",
       "CREATE TABLE t (id INTEGER PRIMARY KEY, class TEXT, \"order\" TEXT, \"a b\" TEXT, "
       "\"c-d\" TEXT);",
       {":2: warning: table 't': column 'class' is the member 'class_' in Java",
        ":3: warning: table 't': column 'order' is quoted in SQL: an SQLite keyword",
        ":4: warning: table 't': column 'a b' is the member 'aB' in Java",
        ":4: warning: table 't': column 'a b' is quoted in SQL: not a plain SQL name",
        ":5: warning: table 't': column 'c-d' is the member 'cD' in Java",
        ":5: warning: table 't': column 'c-d' is quoted in SQL: not a plain SQL name"}},
      {"tables named by keywords and taken classes",
       "CREATE TABLE \"group\" (id INTEGER PRIMARY KEY); CREATE TABLE string (id INTEGER "
       "PRIMARY KEY); CREATE TABLE \"String\"\"s\" (id INTEGER PRIMARY KEY);",
       {
           ": warning: table 'group': its name is quoted in SQL: an SQLite keyword",
           ": warning: table 'string': its class is 'String_'",
           ": warning: table 'String\"s': its name is quoted in SQL: not a plain SQL name",
       }},
      {"no key, and a view",
       "CREATE TABLE log (at INTEGER); CREATE VIEW recent AS SELECT at FROM log;",
       {": warning: table 'log': no primary key: its model carries the rowid as 'rowid', by "
        "which update, delete and find go",
        ": warning: view 'recent': a view is only read: its data source has findAll, and no "
        "insert, update, delete or find"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(out);
    const Outcome run = projectFromSql(c.sql);
    EXPECT_EQ(run.status, 0);
    std::string expected;
    for (const std::string& warning : c.warnings)
      expected += (folder / "schema.sql") + warning + "\n";
    EXPECT_EQ(run.err, expected);
    EXPECT_TRUE(fs::exists(folder / "src/com/example/app/OpenHelper.java"));
  }
}

// sqlite_sequence is in every database that uses AUTOINCREMENT, and in every dump of one: it is
// passed over without a warning, and the dump's rows with one notice that counts them.
TEST_F(ProjectTest, SqlitesOwnTablesAndADumpsRowsPassQuietly) {
  const Outcome run = projectFromSql(
      "BEGIN TRANSACTION;\n"
      "CREATE TABLE note (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT);\n"
      "INSERT INTO note VALUES(1,'first');\n"
      "DELETE FROM sqlite_sequence;\n"
      "INSERT INTO sqlite_sequence VALUES('note',1);\n"
      "COMMIT;\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, (folder / "schema.sql") +
                         ": warning: Skipped 3 statements about rows or about tables the text does "
                         "not define.\n");
  EXPECT_TRUE(fs::exists(folder / "src/com/example/app/NoteDataSource.java"));
  EXPECT_FALSE(fs::exists(folder / "src/com/example/app/Sqlite_sequence.java"));
}

TEST_F(ProjectTest, TableFilesSqliteRefusesAreLeftOut) {
  table("EVIL.txt", {"INTEGER PRIMARY KEY=id", "TEXT); DROP TABLE person; --=note"});
  table("NONAME.txt", {"INTEGER PRIMARY KEY=id", "TEXT="});
  table("TWICE.txt", {"INTEGER PRIMARY KEY=id", "TEXT=name", "TEXT=Name"});
  table("PERSON.txt", {"INTEGER PRIMARY KEY=id", "TEXT DEFAULT \"x\"=note"});
  const Outcome run = project();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.err,
      data +
          "/EVIL.txt: warning: table 'evil' left out: SQLite refuses its CREATE "
          "statement: more than one statement; no file and no CREATE is written for it\n" +
          data +
          "/NONAME.txt: warning: table 'noname' left out: field 2 has no name; no file and no "
          "CREATE is written for it\n" +
          data +
          "/TWICE.txt: warning: table 'twice' left out: SQLite refuses its CREATE "
          "statement: duplicate column name: name; no file and no CREATE is written for it\n");
  EXPECT_NE(
      written("OpenHelper.java")
          .find("\"CREATE TABLE person (id INTEGER PRIMARY KEY, note TEXT DEFAULT \\\"X\\\")\","),
      std::string::npos);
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
  writeFile(folder / "app.sql", "CREATE TABLE t (id INTEGER PRIMARY KEY);\n");
  fs::create_directories(folder / "empty");
  writeFile(folder / "empty/ONLY.txt", tableFileBytes({"TEXT="}));
  const std::string package = folder / "steps/com/example/app";
  fs::create_directories(package);
  writeFile(package + "/Migration1To2.java", "");
  writeFile(package + "/Migration3To4.java", "");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string start;  // of the last line on standard error
  };
  const std::string sql = folder / "app.sql";
  const std::vector<Case> cases = {
      {{"--data", data, "--package", "com.example.app", "--out", data + "/PERSON.txt"},
       1,
       "tablewright-gen: Cannot open folder \"" + data + "/PERSON.txt\". Not a directory"},
      {{"--sql", folder / "bad.sql", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: Cannot import \"" + (folder / "bad.sql") + "\": "},
      {{"--db", folder / "bad.sql", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: Cannot import \"" + (folder / "bad.sql") +
           "\": The SQL text defines no table"},
      {{"--data", folder / "empty", "--package", "com.example.app", "--out", out},
       1,
       "tablewright-gen: No table to write: every table was left out"},
      {{"--sql", sql, "--package", "com.example.app", "--out", folder / "steps"},
       1,
       "tablewright-gen: \"" + package +
           "\" holds no Migration2To3.java between its other upgrade steps"},
      {{"--sql", sql, "--package", "com.example.app", "--out", folder / "steps", "--lang",
        "kotlin"},
       1,
       "tablewright-gen: \"" + package +
           "\" holds no Migration2To3.java or .kt between its other upgrade steps"},
      {{"--sql", sql, "--package", "com.example.app", "--out", folder / "steps", "--version", "1"},
       1,
       "tablewright-gen: \"" + package + "\" holds no Migration2To3.java"},
      {{"--sql", sql, "--package", "com.example.app", "--out", out, "--version", "0"},
       2,
       "tablewright-gen: project: --version '0' is not a whole number from 1 on"},
      {{"--sql", sql, "--package", "com.example.app", "--out", out, "--version", "2x"},
       2,
       "tablewright-gen: project: --version '2x' is not a whole number from 1 on"},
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

TEST_F(ProjectTest, AVersionBelowTheDatabasesIsRefused) {
  const std::string db = folder / "app.db";
  {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(handle, "CREATE TABLE t (id INTEGER PRIMARY KEY); PRAGMA user_version = 7;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(handle);
  }
  const Outcome low = runGen(
      {"project", "--db", db, "--package", "com.example.app", "--out", out, "--version", "3"});
  EXPECT_EQ(low.status, 1);
  EXPECT_EQ(low.err,
            "tablewright-gen: --version 3 is lower than the database's user_version 7: Android "
            "cannot downgrade a database\n");
  EXPECT_TRUE(fs::is_empty(out));
  const Outcome same =
      runGen({"project", "--db", db, "--package", "com.example.app", "--out", out});
  ASSERT_EQ(same.status, 0) << same.err;
  EXPECT_NE(written("OpenHelper.java").find("DATABASE_VERSION = 7;"), std::string::npos);
}

}  // namespace
}  // namespace tw::testing
