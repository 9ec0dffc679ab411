// migrate: the step class written from two versions of a schema, the way each change is carried
// out, and every input that cannot give a step refused with one clear line and nothing written.
#include "CliTesting.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tw::testing {
namespace {

namespace fs = std::filesystem;

class MigrateTest : public ::testing::Test {
 protected:
  MigrateTest() { fs::create_directories(out); }

  Outcome migrate(const std::string& from, const std::string& to,
                  std::vector<std::string> more = {}) {
    writeFile(folder / "from.sql", from);
    writeFile(folder / "to.sql", to);
    std::vector<std::string> args = {"migrate",   folder / "from.sql", "--to",  folder / "to.sql",
                                     "--package", "com.example.app",   "--out", out};
    args.insert(args.begin() + 1, "--from");
    args.insert(args.end(), more.begin(), more.end());
    return runGen(args);
  }
  std::string step(const std::string& name = "Migration1To2.java") {
    return readFile(folder / ("src/com/example/app/" + name));
  }

  TemporaryFolder folder;
  const std::string out = folder / "src";
};

constexpr const char* kPerson = "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);";

// Each change and how the step carries it: in place where SQLite's ALTER TABLE can, at the
// minimum SDK whose SQLite has it, and otherwise by the rebuild.
TEST_F(MigrateTest, EachChangeTakesTheWaySqliteAllows) {
  struct Case {
    const char* name;
    std::string to;
    std::vector<std::string> hints;
    std::string expected;  // a line the step holds
  };
  const std::string rebuild = "CREATE TABLE \\\"new_person\\\"";
  const std::vector<Case> cases = {
      {"a plain new column",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INT);",
       {},
       "ALTER TABLE \\\"person\\\" ADD COLUMN age INT\""},
      {"NOT NULL with a default",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, n INT NOT NULL DEFAULT 0);",
       {},
       "ADD COLUMN n INT NOT NULL DEFAULT 0\""},
      {"a default that is no constant",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, at TEXT DEFAULT "
       "CURRENT_TIMESTAMP);",
       {},
       rebuild},
      {"a default in parentheses",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, at INT DEFAULT (1 + 1));",
       {},
       rebuild},
      {"UNIQUE",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, code TEXT UNIQUE);",
       {},
       rebuild},
      {"a reference with a default",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, boss INT DEFAULT 1 REFERENCES "
       "person (id));",
       {},
       rebuild},
      {"a reference without a default",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, boss INT REFERENCES person (id));",
       {},
       "ADD COLUMN boss INT REFERENCES person (id)\""},
      {"a column before the others",
       "CREATE TABLE person (age INT, id INTEGER PRIMARY KEY, name TEXT);",
       {},
       rebuild},
      {"a table constraint",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, CHECK (name <> ''));",
       {},
       rebuild},
      {"a rename below API 30",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, label TEXT);",
       {"--rename", "person.name=label"},
       rebuild},
      {"a rename from API 30",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, label TEXT);",
       {"--rename", "person.name=label", "--min-sdk", "30"},
       "ALTER TABLE \\\"person\\\" RENAME COLUMN \\\"name\\\" TO \\\"label\\\"\""},
      {"a drop below API 34",
       "CREATE TABLE person (id INTEGER PRIMARY KEY);",
       {"--allow-drop", "--min-sdk", "33"},
       rebuild},
      {"a drop from API 34",
       "CREATE TABLE person (id INTEGER PRIMARY KEY);",
       {"--allow-drop", "--min-sdk", "34"},
       "ALTER TABLE \\\"person\\\" DROP COLUMN \\\"name\\\"\""},
      {"a new table",
       std::string(kPerson) + " CREATE TABLE tag (label TEXT);",
       {},
       "db.execSQL(\"CREATE TABLE tag (label TEXT)\");"},
      {"a new index",
       std::string(kPerson) + " CREATE INDEX person_name ON person (name);",
       {},
       "db.execSQL(\"CREATE INDEX person_name ON person (name)\");"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = migrate(kPerson, c.to, c.hints);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(step().find(c.expected), std::string::npos) << step();
    EXPECT_EQ(step().find("requireForeignKeysOff(db);") != std::string::npos, c.expected == rebuild)
        << "only a step that drops tables needs foreign keys off";
    fs::remove_all(out);
    fs::create_directories(out);
  }
}

// The rebuild in SQLite's order, values taken by qualified names (a bare name that matched no
// column would be copied into every row as text), NULLs filled where a column becomes NOT NULL.
TEST_F(MigrateTest, RebuildCopiesEveryRowInTheDocumentedOrder) {
  const Outcome run =
      migrate("CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, note TEXT);",
              "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL, note TEXT);\n"
              "CREATE VIEW named AS SELECT name FROM person;",
              {"--fill", "person.name='?'"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(step().find(
                "        // person is rebuilt: column 'name' changes.\n"
                "        db.execSQL(\"CREATE TABLE \\\"new_person\\\" (id INTEGER PRIMARY KEY, "
                "name TEXT NOT NULL, note \"\n"
                "                + \"TEXT)\");\n"
                "        db.execSQL(\"INSERT INTO \\\"new_person\\\" (\\\"id\\\", \\\"name\\\", "
                "\\\"note\\\") SELECT \"\n"
                "                + \"\\\"person\\\".\\\"id\\\", "
                "coalesce(\\\"person\\\".\\\"name\\\", '?'), \\\"person\\\".\\\"note\\\" \"\n"
                "                + \"FROM \\\"person\\\"\");\n"
                "        db.execSQL(\"DROP TABLE \\\"person\\\"\");\n"
                "        db.execSQL(\"ALTER TABLE \\\"new_person\\\" RENAME TO \\\"person\\\"\");\n"
                "        // Triggers and views, as the new schema has them.\n"
                "        db.execSQL(\"CREATE VIEW named AS SELECT name FROM person\");\n"
                "        requireForeignKeysHold(db);\n"),
            std::string::npos)
      << step();
  std::istringstream lines(step());
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 100u) << line;
}

TEST_F(MigrateTest, VersionsComeFromUserVersionOrFlagsAndARerunChangesNothing) {
  const std::string db = folder / "app.db";
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "PRAGMA user_version = 4; CREATE TABLE person (id INTEGER PRIMARY "
                         "KEY, name TEXT);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
  writeFile(folder / "next.sql",
            "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INT);");
  const std::vector<std::string> args = {
      "migrate",   "--from",          db,      "--to", folder / "next.sql",
      "--package", "com.example.app", "--out", out};
  ASSERT_EQ(runGen(args).status, 0);
  const std::string file = folder / "src/com/example/app/Migration4To5.java";
  const std::string first = readFile(file);
  EXPECT_NE(first.find("public final class Migration4To5 {"), std::string::npos) << first;
  const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  utimensat(AT_FDCWD, file.c_str(), past, 0);

  const Outcome again = runGen(args);
  EXPECT_EQ(again.status, 0) << again.err;
  struct stat info;
  stat(file.c_str(), &info);
  EXPECT_EQ(info.st_mtim.tv_sec, 1000000000) << "an unchanged step is not written again";

  writeFile(file, "// the user's own edits\n");
  EXPECT_EQ(runGen(args).status, 1);
  EXPECT_EQ(readFile(file), "// the user's own edits\n");
  std::vector<std::string> forced = args;
  forced.push_back("--force");
  EXPECT_EQ(runGen(forced).status, 0);
  EXPECT_EQ(readFile(file), first);

  std::vector<std::string> flagged = args;
  flagged.insert(flagged.end(), {"--from-version", "7", "--to-version", "8"});
  ASSERT_EQ(runGen(flagged).status, 0);
  EXPECT_TRUE(fs::exists(folder / "src/com/example/app/Migration7To8.java"));
}

// check --from --to: what the upgrade would do to data, one line each in check's format; what
// migrate would refuse is an error.
TEST_F(MigrateTest, CheckReportsWhatTheUpgradeDoesToData) {
  writeFile(folder / "from.sql",
            "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age TEXT, note TEXT);\n"
            "CREATE TABLE tag (label TEXT);");
  writeFile(folder / "to.sql",
            "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL, age INTEGER,\n"
            "  total INTEGER GENERATED ALWAYS AS (age + 1));");
  const std::string to = folder / "to.sql";
  const std::vector<std::string> check = {"check", "--from", folder / "from.sql", "--to", to};
  const Outcome refused = runGen(check);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            to +
                ": warning: table 'person': column 'age' goes from TEXT to INTEGER affinity: its "
                "values are stored as INTEGER where they convert [TW020]\n" +
                to +
                ": error: table 'person': the generated column 'total' needs API 31 (SQLite "
                "3.31); --min-sdk is 21 [TW022]\n" +
                to + ": error: table 'tag': is dropped, with every row in it [TW024]\n" + to +
                ": error: table 'person': column 'note' is dropped, with its values [TW025]\n" +
                to +
                ": error: The column 'person.name' becomes NOT NULL without a default, and rows "
                "may hold NULL there; give --fill person.name=VALUE for the rows that have none "
                "[TW027]\n");

  std::vector<std::string> allowed = check;
  allowed.insert(allowed.end(), {"--allow-drop", "--fill", "person.name=''", "--min-sdk", "31"});
  const Outcome passed = runGen(allowed);
  EXPECT_EQ(passed.status, 0);
  EXPECT_EQ(passed.err,
            to +
                ": warning: table 'person': column 'name' becomes NOT NULL: rows that hold NULL "
                "there get the --fill value [TW021]\n" +
                to +
                ": warning: table 'person': column 'age' goes from TEXT to INTEGER affinity: "
                "its values are stored as INTEGER where they convert [TW020]\n" +
                to + ": warning: table 'tag': is dropped, with every row in it [TW024]\n" + to +
                ": warning: table 'person': column 'note' is dropped, with its values [TW025]\n" +
                to + ": warning: table 'person': is rebuilt: column 'name' changes [TW026]\n");

  // --format json: the same findings as check's other findings, on standard output.
  std::vector<std::string> json = check;
  json.insert(json.end(), {"--min-sdk", "34", "--format", "json"});
  const Outcome listed = runGen(json);
  EXPECT_EQ(listed.status, 1);
  EXPECT_EQ(listed.err, "");
  const std::string file = "{\"file\": \"" + to + "\", \"line\": null, ";
  EXPECT_EQ(listed.out,
            "[\n " + file +
                "\"severity\": \"warning\", \"code\": \"TW020\", \"message\": \"table 'person': "
                "column 'age' goes from TEXT to INTEGER affinity: its values are stored as "
                "INTEGER where they convert\"},\n " +
                file +
                "\"severity\": \"error\", \"code\": \"TW024\", \"message\": \"table 'tag': is "
                "dropped, with every row in it\"},\n " +
                file +
                "\"severity\": \"error\", \"code\": \"TW025\", \"message\": \"table 'person': "
                "column 'note' is dropped, with its values\"},\n " +
                file +
                "\"severity\": \"error\", \"code\": \"TW027\", \"message\": \"The column "
                "'person.name' becomes NOT NULL without a default, and rows may hold NULL there; "
                "give --fill person.name=VALUE for the rows that have none\"}\n]\n");
}

// check --from --to: each function the new schema's SQL calls that the minimum SDK's SQLite
// lacks, named with the object whose SQL calls it and the API level that has it.
TEST_F(MigrateTest, CheckNamesFunctionsTheMinimumSdkLacks) {
  struct Case {
    const char* name;
    std::string added;  // to the new schema, after kPerson
    std::string minSdk;
    std::vector<std::string> findings;  // each line after the file's name
  };
  const std::string log = "CREATE TABLE log (x TEXT);\n";
  const std::string ranked =
      "CREATE VIEW ranked AS SELECT id, row_number() OVER (ORDER BY name) AS n FROM person;\n";
  const std::string noted = log +
                            "CREATE TRIGGER noted AFTER UPDATE OF name ON person BEGIN INSERT "
                            "INTO log VALUES (iif(new.name IS NULL, 'none', new.name)); END;\n";
  const std::vector<Case> cases = {
      {"a window function in a view, below API 30",
       ranked,
       "21",
       {"view 'ranked': row_number() needs API 30 (SQLite 3.25); --min-sdk is 21"}},
      {"a window function in a view, at API 30", ranked, "30", {}},
      {"iif() in a trigger, below API 31",
       noted,
       "30",
       {"trigger 'noted': iif() needs API 31 (SQLite 3.32); --min-sdk is 30"}},
      {"iif() in a trigger, at API 31", noted, "31", {}},
      {"functions every SQLite has",
       log + "CREATE VIEW named AS SELECT upper(name), abs(id), count(*) FROM person;\n"
             "CREATE INDEX person_name ON person (lower(name)) WHERE length(name) > 2;\n"
             "CREATE TRIGGER kept AFTER INSERT ON person BEGIN INSERT INTO log VALUES "
             "(coalesce(new.name, '')); END;\n",
       "21",
       {}},
      {"a view over a view: each names the functions of its own SQL",
       ranked + "CREATE VIEW chosen AS SELECT iif(n > 1, 'later', 'first') AS k FROM ranked;\n",
       "21",
       {"view 'ranked': row_number() needs API 30 (SQLite 3.25); --min-sdk is 21",
        "view 'chosen': iif() needs API 31 (SQLite 3.32); --min-sdk is 21"}},
      {"a trigger that fires another: each names its own",
       noted + "CREATE TRIGGER stamped AFTER INSERT ON log BEGIN UPDATE log SET x = "
               "unixepoch(); END;\n",
       "31",
       {"trigger 'stamped': unixepoch() needs API 34 (SQLite 3.38); --min-sdk is 31"}},
      {"JSON in a view, which SQLite resolves only in a trusted schema",
       "CREATE VIEW tagged AS SELECT json_extract(name, '$.a') AS a, name ->> '$.b' AS b "
       "FROM person;\n",
       "33",
       {"view 'tagged': json_extract() needs API 34 (SQLite 3.38); --min-sdk is 33",
        "view 'tagged': the ->> operator needs API 34 (SQLite 3.38); --min-sdk is 33"}},
      {"an index expression and a CHECK constraint",
       "CREATE TABLE reading (v REAL CHECK (sqrt(v) < 10));\n"
       "CREATE INDEX person_len ON person (log(id));\n",
       "33",
       {"table 'reading': sqrt() needs API 34 (SQLite 3.35); --min-sdk is 33",
        "index 'person_len': log() needs API 34 (SQLite 3.35); --min-sdk is 33"}},
  };
  writeFile(folder / "from.sql", kPerson);
  const std::string to = folder / "to.sql";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(to, std::string(kPerson) + "\n" + c.added);
    const Outcome outcome =
        runGen({"check", "--from", folder / "from.sql", "--to", to, "--min-sdk", c.minSdk});
    std::string expected;
    for (const std::string& finding : c.findings)
      expected += to + ": error: " + finding + " [TW028]\n";
    EXPECT_EQ(outcome.err, expected);
    EXPECT_EQ(outcome.status, c.findings.empty() ? 0 : 1);
  }

  writeFile(to, std::string(kPerson) + "\n" + ranked);
  const Outcome listed = runGen(
      {"check", "--from", folder / "from.sql", "--to", to, "--min-sdk", "29", "--format", "json"});
  EXPECT_EQ(listed.status, 1);
  EXPECT_EQ(listed.out, "[\n {\"file\": \"" + to +
                            "\", \"line\": null, \"severity\": \"error\", \"code\": \"TW028\", "
                            "\"message\": \"view 'ranked': row_number() needs API 30 (SQLite "
                            "3.25); --min-sdk is 29\"}\n]\n");
}

// --rehearse: the step on a copy of a real database, its rows counted before and after; what its
// rows would hit stops the run, and the database itself is never written.
TEST_F(MigrateTest, RehearsalRunsTheStepOnACopyOfTheRows) {
  const std::string v1 =
      "PRAGMA foreign_keys = OFF;\n"
      "CREATE TABLE person (id INTEGER PRIMARY KEY, code TEXT, name TEXT);\n"
      "CREATE TABLE pet (id INTEGER PRIMARY KEY, owner INTEGER REFERENCES person (id));\n";
  const std::string v2 =
      "CREATE TABLE person (id INTEGER PRIMARY KEY, code TEXT UNIQUE, name TEXT NOT NULL);\n"
      "CREATE TABLE pet (id INTEGER PRIMARY KEY, owner INTEGER REFERENCES person (id));\n"
      "CREATE TABLE tag (label TEXT);\n";
  struct Case {
    const char* name;
    std::string rows;
    std::vector<std::string> hints;
    int status;
    std::string out;
    std::string err;
  };
  const std::string db = folder / "app.db";
  const std::vector<Case> cases = {
      {"rows that pass",
       "INSERT INTO person VALUES (1, 'a', 'Ann'), (2, 'b', NULL); INSERT INTO pet VALUES (1, 2);",
       {"--fill", "person.name='?'"},
       0,
       "person: 2 rows before, 2 after\npet: 1 rows before, 1 after\ntag: new, 0 after\n",
       ""},
      {"two rows under one UNIQUE value",
       "INSERT INTO person VALUES (1, 'a', 'Ann'), (2, 'a', 'Bo');",
       {"--fill", "person.name='?'"},
       1,
       "",
       "--rehearse " + db +
           ": The upgrade fails on the database's rows: UNIQUE constraint failed: new_person.code, "
           "in: INSERT INTO \"new_person\" (\"id\", \"code\", \"name\") SELECT \"person\".\"id\", "
           "\"person\".\"code\", coalesce(\"person\".\"name\", '?') FROM \"person\""},
      {"a child without its parent",
       "INSERT INTO pet VALUES (1, 7), (2, 7);",
       {"--fill", "person.name='?'"},
       1,
       "",
       "--rehearse " + db +
           ": The upgrade leaves rows that break a foreign key: 2 rows of pet refer to no row of "
           "person"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(db);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, (v1 + c.rows).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
    const std::string bytes = readFile(db);
    std::vector<std::string> hints = c.hints;
    hints.insert(hints.end(), {"--rehearse", db});
    const Outcome run = migrate(v1, v2, hints);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err.empty() ? "" : "tablewright-gen: " + c.err + "\n");
    EXPECT_EQ(readFile(db), bytes);
    EXPECT_EQ(fs::is_empty(out), c.status != 0);
    fs::remove_all(out);
    fs::create_directories(out);
  }
  fs::remove(db);
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle, "CREATE TABLE person (id INTEGER PRIMARY KEY);", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
  const Outcome other = migrate(v1, v2, {"--fill", "person.name='?'", "--rehearse", db});
  EXPECT_EQ(other.status, 1);
  EXPECT_EQ(other.err,
            "tablewright-gen: --rehearse " + db + ": The database does not hold --from's schema\n");
  EXPECT_TRUE(fs::is_empty(out));
}

TEST_F(MigrateTest, BadInputWritesNothing) {
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    std::vector<std::string> more;
    int status;
    std::string err;  // the one line on standard error
  };
  const std::string v2 = "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INT);";
  const std::vector<Case> cases = {
      {"no table in common",
       kPerson,
       "CREATE TABLE tag (label TEXT);",
       {"--allow-drop"},
       1,
       "--from and --to share no table: they are not two versions of one database's schema"},
      {"a side that is not a schema",
       kPerson,
       "CREATE TABLE person (id INTEGER PRIMARY KEY); SELECT id FROM person;",
       {},
       1,
       "--to: Cannot import \"" + (folder / "to.sql") +
           "\": SQL line 1: SELECT does not define a schema; only CREATE, ALTER and DROP of "
           "tables, indexes, views and triggers, transactions and PRAGMAs that set up a schema are "
           "run"},
      {"a rename of a column that is not there",
       kPerson,
       "CREATE TABLE person (id INTEGER PRIMARY KEY, label TEXT);",
       {"--rename", "person.nme=label"},
       1,
       "--rename person.nme=label: table 'person' of --from has no column 'nme'"},
      {"a rename to a column that is not there",
       kPerson,
       kPerson,
       {"--rename", "person.name=label"},
       1,
       "--rename person.name=label: table 'person' of --to has no column 'label'"},
      {"a rename of a table that is not there",
       kPerson,
       kPerson,
       {"--rename-table", "people=person"},
       1,
       "--rename-table people=person: --from has no table 'people'"},
      {"a dropped column",
       kPerson,
       "CREATE TABLE person (id INTEGER PRIMARY KEY);",
       {},
       1,
       "--to drops the column 'person.name' and its values; give --allow-drop to drop it, or "
       "--rename TABLE.OLD=NEW if it was renamed"},
      {"a dropped table",
       std::string(kPerson) + "CREATE TABLE tag (label TEXT);",
       kPerson,
       {},
       1,
       "--to drops the table 'tag' and every row in it; give --allow-drop to drop it, or "
       "--rename-table OLD=NEW if it was renamed"},
      {"NOT NULL without a fill",
       kPerson,
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL);",
       {},
       1,
       "The column 'person.name' becomes NOT NULL without a default, and rows may hold NULL "
       "there; give --fill person.name=VALUE for the rows that have none"},
      {"a new NOT NULL column without a fill",
       kPerson,
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT, age INT NOT NULL);",
       {},
       1,
       "The column 'person.age' is new, NOT NULL and without a default; give --fill "
       "person.age=VALUE for the rows that have none"},
      {"a fill that is a name",
       kPerson,
       v2,
       {"--fill", "person.age=age"},
       1,
       "--fill person.age=age: 'age' is not an SQL value (a number, 'text' in single quotes, "
       "X'00' or NULL)"},
      {"a fill that reads a table",
       kPerson,
       v2,
       {"--fill", "person.age=(SELECT name FROM sqlite_schema)"},
       1,
       "--fill person.age=(SELECT name FROM sqlite_schema): '(SELECT name FROM sqlite_schema)' is "
       "not an SQL value (a number, 'text' in single quotes, X'00' or NULL)"},
      {"a fill that ends the statement",
       kPerson,
       v2,
       {"--fill", "person.age=1); DROP TABLE x; --"},
       1,
       "--fill person.age=1); DROP TABLE x; --: '1); DROP TABLE x; --' is not an SQL value (a "
       "number, 'text' in single quotes, X'00' or NULL)"},
      {"a fill of a column that is not there",
       kPerson,
       v2,
       {"--fill", "person.height=1"},
       1,
       "--fill person.height=1: --to has no such column"},
      {"versions that are not one apart",
       "PRAGMA user_version = 1;" + std::string(kPerson),
       "PRAGMA user_version = 3;" + v2,
       {},
       1,
       "--to is version 3 and --from version 1: each step goes from one version to the next; run "
       "migrate once per version"},
      {"a rename without its new name",
       kPerson,
       v2,
       {"--rename", "person.name"},
       2,
       "migrate: --rename 'person.name' is not TABLE.COLUMN=NEW"},
      {"a fill without its column",
       kPerson,
       v2,
       {"--fill", "person=1"},
       2,
       "migrate: --fill 'person=1' is not TABLE.COLUMN=VALUE"},
      {"an SDK that is no number",
       kPerson,
       v2,
       {"--min-sdk", "S"},
       2,
       "migrate: --min-sdk 'S' is not a whole number from 1"},
      {"a mistyped option",
       kPerson,
       v2,
       {"--rehears", "app.db"},
       2,
       "migrate: unknown option --rehears; did you mean --rehearse?"},
      {"an option of check's alone",
       kPerson,
       v2,
       {"--format", "json"},
       2,
       "migrate: unknown option --format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = migrate(c.from, c.to, c.more);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tablewright-gen: " + c.err + "\n");
    EXPECT_TRUE(fs::is_empty(out));
  }
  const Outcome missing = runGen({"migrate", "--from", folder / "none.db", "--to",
                                  folder / "to.sql", "--package", "app", "--out", out});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind(
                "tablewright-gen: --from: Cannot import \"" + (folder / "none.db") + "\": ", 0),
            0u)
      << missing.err;
  EXPECT_TRUE(fs::is_empty(out));
}

}  // namespace
}  // namespace tw::testing
