#include "schema/SchemaImport.h"

#include "tests/core/SchemaTesting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What an import must leave as it was: the database's bytes and times, and the names of the
// files beside it (no journal, -wal or -shm made).
struct Untouched {
  std::string bytes;
  timespec modified{};
  std::vector<std::string> folder;

  static Untouched of(const std::string& path) {
    Untouched state;
    state.bytes = readFile(path);
    struct stat info {};
    stat(path.c_str(), &info);
    state.modified = info.st_mtim;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
      state.folder.push_back(entry.path().filename());
    std::sort(state.folder.begin(), state.folder.end());
    return state;
  }

  void expectSame(const Untouched& before) const {
    EXPECT_EQ(bytes, before.bytes);
    EXPECT_EQ(modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(modified.tv_nsec, before.modified.tv_nsec);
    EXPECT_EQ(folder, before.folder);
  }
};

const char kPersonSql[] = "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);";
const char kPerson[] =
    "table person\n"
    "  INTEGER PRIMARY KEY=id\n"
    "  TEXT=name\n";

TEST(DatabaseFile, IsNeverWrittenJournaledOrLockedOut) {
  struct Case {
    const char* label;
    const char* setUp;   // run once on the file, then the connection is closed
    const char* writer;  // left open in a second connection during the import, or empty
    const char* imported;
  };
  const Case cases[] = {
      {"rollback journal", kPersonSql, "", kPerson},
      {"rollback journal, a writer holds a write transaction", kPersonSql,
       "BEGIN IMMEDIATE; INSERT INTO person (name) VALUES ('x');", kPerson},
      {"WAL, closed: no -wal and no -shm beside it",
       "PRAGMA journal_mode = WAL; CREATE TABLE "
       "person (id INTEGER PRIMARY KEY, name TEXT);",
       "", kPerson},
      {"WAL, a writer holds a write transaction over a change still in the log",
       "PRAGMA journal_mode = WAL;",
       "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);"
       "BEGIN IMMEDIATE; CREATE TABLE later (x TEXT);",
       kPerson},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TestFolder folder;
    const std::string path = folder / "app.db";
    Connection(path).run(c.setUp);
    Connection writer(path);
    writer.run(c.writer);
    const Untouched before = Untouched::of(path);
    EXPECT_EQ(describe(importDatabaseFile(path)), c.imported);
    Untouched::of(path).expectSame(before);
  }
}

TEST(DatabaseFile, AnExclusiveLockEndsInAClearError) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  Connection(path).run(kPersonSql);
  Connection writer(path);
  writer.run("BEGIN EXCLUSIVE; INSERT INTO person (name) VALUES ('x');");
  const Untouched before = Untouched::of(path);
  EXPECT_EQ(failureOf([&] { importDatabaseFile(path); }),
            "Cannot import \"" + path +
                "\": another program holds it locked while it writes; try again when it is done");
  Untouched::of(path).expectSame(before);
}

TEST(DatabaseFile, BadFilesGiveClearErrors) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  const auto database = [&](const char* sql) {
    Connection(path).run(sql);
    return readFile(path);
  };
  struct Case {
    const char* label;
    std::function<void()> make;
    std::string failure;  // after "Cannot import \"path\": "
  };
  const Case cases[] = {
      {"missing", [] {}, "No such file or directory"},
      {"a folder", [&] { fs::create_directory(path); }, "it is not a regular file"},
      {"a FIFO", [&] { mkfifo(path.c_str(), 0600); }, "it is not a regular file"},
      {"empty", [&] { writeFile(path, ""); }, "the file is empty"},
      {"text", [&] { writeFile(path, "CREATE TABLE a (x);\n"); }, "it is not an SQLite database"},
      {"a header alone", [&] { writeFile(path, database(kPersonSql).substr(0, 16)); },
       "it is not an SQLite database"},
      {"truncated",
       [&] {
         const std::string bytes = database(
             "PRAGMA page_size = 1024; CREATE TABLE a (x TEXT); CREATE TABLE b (y TEXT);"
             "CREATE TABLE c (z TEXT);");
         writeFile(path, bytes.substr(0, 1500));
       },
       "database disk image is malformed"},
      {"corrupt",
       [&] {
         std::string bytes = database(kPersonSql);
         std::fill(bytes.begin() + 100, bytes.begin() + 200, '\xff');
         writeFile(path, bytes);
       },
       "database disk image is malformed"},
      {"a database without tables", [&] { database("PRAGMA user_version = 3;"); },
       "the database holds no table"},
      {"only a view", [&] { database("CREATE VIEW v AS SELECT 1;"); },
       "the database holds no table"},
      {"WAL, with a -wal but no -shm beside it",
       [&] {
         database("PRAGMA journal_mode = WAL; CREATE TABLE a (x TEXT);");
         writeFile(path + "-wal", "");
       },
       "its write-ahead log is incomplete (-shm file missing); open the database once with "
       "SQLite to recover it"},
      {"a hot journal beside it, of a write cut short",
       [&] {
         const std::string source = folder / "source.db";
         Connection writer(source);
         // A cache of two pages makes the transaction write to the file before it commits.
         writer.run(
             "CREATE TABLE a (x TEXT); PRAGMA cache_size = 2; BEGIN;"
             "CREATE TABLE b (y BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
             "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO b SELECT zeroblob(500) "
             "FROM n;");
         fs::copy_file(source, path);
         fs::copy_file(source + "-journal", path + "-journal");
       },
       "a write to it was cut short and must be rolled back first; open the database once with "
       "its app or with SQLite"},
      {"100 MB of zeros", [&] { fs::resize_file((writeFile(path, ""), path), 100 << 20); },
       "it is not an SQLite database"},
  };
  const long descriptorsBefore = openDescriptors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(path);
    fs::remove(path + "-wal");
    fs::remove(path + "-journal");
    c.make();
    EXPECT_EQ(failureOf([&] { importDatabaseFile(path); }),
              "Cannot import \"" + path + "\": " + c.failure);
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
  }
}

TEST(SchemaFile, TellsADatabaseFromSqlText) {
  const TestFolder folder;
  const std::string database = folder / "app.db";
  const std::string sql = folder / "schema.sql";
  Connection(database).run(kPersonSql);
  writeFile(sql, std::string("-- the app's schema\n") + kPersonSql);
  EXPECT_EQ(describe(importSchemaFile(database)), kPerson);
  EXPECT_EQ(describe(importSchemaFile(sql)), kPerson);

  struct Case {
    const char* label;
    std::string bytes;
    std::string failure;  // after "Cannot import \"path\": "
  };
  const Case cases[] = {
      {"malformed SQL", "CREATE TABLE a (x);\nCREATE TABLE b (;",
       "SQL line 2: near \";\": syntax error"},
      {"binary bytes",
       std::string("\x7f"
                   "ELF\0\0\0",
                   7),
       "it is neither an SQLite database nor SQL text"},
      {"empty", "", "the file is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeFile(sql, c.bytes);
    EXPECT_EQ(failureOf([&] { importSchemaFile(sql); }),
              "Cannot import \"" + sql + "\": " + c.failure);
  }
  fs::resize_file(sql, 100 << 20);
  EXPECT_EQ(failureOf([&] { importSchemaFile(sql); }),
            "Cannot import \"" + sql +
                "\": it is neither an SQLite database nor SQL text of a schema's size");
}

}  // namespace
}  // namespace tw
