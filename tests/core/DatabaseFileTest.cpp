#include "schema/SchemaImport.h"

#include "schema/Sqlite.h"

#include "tests/core/SchemaTesting.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Replaces what the file held. The stream is a temporary, so it is closed, and the bytes handed
  // over, before the next statement runs.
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
    // A folder is listed in no fixed order, so the names are sorted to make two lists comparable.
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
  // In the last case person is committed but still only in the log, while later belongs to the
  // open transaction: the import must find the first and not the second. In the third case closing
  // the last connection folds the log into the database and removes -wal and -shm, so the import
  // meets a WAL database without either.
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
    // Lives to the end of the loop body, past the second snapshot. Closed sooner, it would roll
    // back its transaction and could clear away the journal or log that the case is about.
    Connection writer(path);
    writer.run(c.writer);
    // Taken after the writer has run, since the writer makes files of its own beside the database.
    const Untouched before = Untouched::of(path);
    EXPECT_EQ(describe(importDatabaseFile(path)), c.imported);
    Untouched::of(path).expectSame(before);
  }
}

// The copy that migrate --rehearse runs its step on: VACUUM INTO writes the copy alone, while the
// database is read as an import reads it, so neither it nor a file beside it is made or changed,
// and the copy holds what a reader sees, a change still in the log included.
TEST(DatabaseFile, IsCopiedWithoutWritingItOrAFileBesideIt) {
  struct Case {
    const char* label;
    const char* setUp;   // run once on the file, then the connection is closed
    const char* writer;  // left open in a second connection during the copy, or empty
    const char* copied;
  };
  const Case cases[] = {
      {"rollback journal, a writer holds a write transaction", kPersonSql,
       "BEGIN IMMEDIATE; INSERT INTO person (name) VALUES ('x');", kPerson},
      {"WAL, closed: no -wal and no -shm beside it",
       "PRAGMA journal_mode = WAL; CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);", "",
       kPerson},
      {"WAL, the table still in the log and a writer's transaction open",
       "PRAGMA journal_mode = WAL;",
       "PRAGMA wal_autocheckpoint = 0; CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT);"
       "BEGIN IMMEDIATE; CREATE TABLE later (x TEXT);",
       kPerson},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const TestFolder folder;
    const TestFolder copies;
    const std::string path = folder / "app.db";
    const std::string copy = copies / "copy.db";
    Connection(path).run(c.setUp);
    Connection writer(path);
    writer.run(c.writer);
    const Untouched before = Untouched::of(path);
    copyDatabaseFile(path, copy);
    Untouched::of(path).expectSame(before);
    EXPECT_EQ(describe(importDatabaseFile(copy)), c.copied);
  }
  // The copy named through a link to its folder is still the one file that may be written.
  const TestFolder folder;
  const TestFolder copies;
  const std::string path = folder / "app.db";
  Connection(path).run(kPersonSql);
  fs::create_directory_symlink(copies.path(), folder / "link");
  copyDatabaseFile(path, folder / "link/copy.db");
  EXPECT_EQ(describe(importDatabaseFile(copies / "copy.db")), kPerson);
}

// What an import must leave as it was beside a database in WAL mode: each file's bytes, owner and
// times, the time of its last change of owner or mode among them.
struct FileState {
  std::string name;
  std::string bytes;
  uid_t owner = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileState& other) const {
    return name == other.name && bytes == other.bytes && owner == other.owner &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
  friend void PrintTo(const FileState& file, std::ostream* out) {
    *out << file.name << " (" << file.bytes.size() << " bytes, owner " << file.owner << ", changed "
         << file.changed.tv_sec << "." << file.changed.tv_nsec << ")";
  }
};

std::vector<FileState> folderState(const std::string& folder) {
  std::vector<FileState> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat info {};
    stat(entry.path().c_str(), &info);
    files.push_back(
        {entry.path().filename(), readFile(entry.path()), info.st_uid, info.st_mtim, info.st_ctim});
  }
  std::sort(files.begin(), files.end(),
            [](const FileState& a, const FileState& b) { return a.name < b.name; });
  return files;
}

// The user's app, in a process of its own as on a real machine: it runs `sql` on the database in
// a loop, opening and closing it each time, or once and then holding it open, until it is told to
// stop. Built on fork(), so SQLite in the test's process shares nothing with it.
class AppProcess {
 public:
  AppProcess(const std::string& path, const std::string& sql, bool reopens) {
    int ready[2], stop[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(stop), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(stop[1]);
      if (!reopens) {
        // Open, change, and then hold the database without touching it until told to stop.
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        (void)!write(ready[1], "r", 1);
        char byte;
        (void)!read(stop[0], &byte, 1);
        sqlite3_close(db);
        _exit(0);
      }
      fcntl(stop[0], F_SETFL, O_NONBLOCK);
      const auto stopped = [&] {
        char byte;
        return read(stop[0], &byte, 1) == 0;
      };
      const auto openRunAndClose = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
      };
      bool signalled = false;
      do {
        openRunAndClose();
        if (!std::exchange(signalled, true))
          (void)!write(ready[1], "r", 1);
      } while (!stopped());
      // The close above may have met a reader's lock, which keeps SQLite from taking the -wal
      // and -shm away; the app's next close, alone, does.
      openRunAndClose();
      _exit(0);
    }
    close(ready[1]);
    close(stop[0]);
    stop_ = stop[1];
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
  }
  ~AppProcess() { stop(); }

  // Closes the database in the app and waits for it to end.
  void stop() {
    if (pid_ <= 0)
      return;
    close(stop_);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  int stop_ = -1;
};

TEST(DatabaseFile, AWalDatabaseThatItsAppHoldsOpenIsReadWithoutChangingAFileBesideIt) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  Connection(path).run(std::string("PRAGMA journal_mode = WAL;") + kPersonSql);
  // The app's change is in its log, not yet in the database file.
  AppProcess app(path, "PRAGMA wal_autocheckpoint = 0; CREATE TABLE IF NOT EXISTS pet (name TEXT);",
                 false);
  const std::vector<FileState> before = folderState(folder.path());
  ASSERT_EQ(before.size(), 3u);  // app.db, app.db-shm, app.db-wal
  EXPECT_EQ(describe(importDatabaseFile(path)), std::string(kPerson) +
                                                    "table pet\n"
                                                    "  TEXT=name\n");
  EXPECT_EQ(folderState(folder.path()), before);
}

// The app opens and closes its database while imports run: when it closes between the import's
// look for -wal and -shm and SQLite's open, the import reads the file alone and makes neither.
// Every open for writing or creating, and every removal, of a file in `folder` that SQLite gets
// done in this process while it lives: put over SQLite's own calls (the importer's guard beneath
// it), it sees what the system was asked and what it did.
class FileChanges {
 public:
  explicit FileChanges(const std::string& folder) {
    folder_ = folder + "/";
    files_ = sqlite3_vfs_find("unix");
    open_ = reinterpret_cast<Open>(files_->xGetSystemCall(files_, "open"));
    unlink_ = reinterpret_cast<Unlink>(files_->xGetSystemCall(files_, "unlink"));
    files_->xSetSystemCall(files_, "open", reinterpret_cast<sqlite3_syscall_ptr>(recordOpen));
    files_->xSetSystemCall(files_, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(recordUnlink));
  }
  ~FileChanges() {
    files_->xSetSystemCall(files_, "open", reinterpret_cast<sqlite3_syscall_ptr>(open_));
    files_->xSetSystemCall(files_, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlink_));
  }
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;

  // What was changed since the last call, one line each.
  static std::vector<std::string> taken() { return std::exchange(changes_, {}); }

 private:
  using Open = int (*)(const char*, int, int);
  using Unlink = int (*)(const char*);

  static int recordOpen(const char* path, int flags, int mode) {
    const int descriptor = open_(path, flags, mode);
    if (descriptor >= 0 && std::string_view(path).starts_with(folder_) &&
        ((flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0))
      changes_.push_back(std::string("opened for writing: ") + path);
    return descriptor;
  }
  static int recordUnlink(const char* path) {
    const int result = unlink_(path);
    if (result == 0 && std::string_view(path).starts_with(folder_))
      changes_.push_back(std::string("removed: ") + path);
    return result;
  }

  sqlite3_vfs* files_ = nullptr;
  static inline Open open_ = nullptr;
  static inline Unlink unlink_ = nullptr;
  static inline std::string folder_;
  static inline std::vector<std::string> changes_;
};

TEST(DatabaseFile, AnAppThatClosesItsWalDatabaseDuringTheImportFindsNothingMadeBesideIt) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  const TestFolder copies;
  const std::string copy = copies / "copy.db";
  Connection(path).run(std::string("PRAGMA journal_mode = WAL;") + kPersonSql);
  // The import's guard is in place before FileChanges goes over it.
  ASSERT_EQ(describe(importDatabaseFile(path)), kPerson);
  struct Reader {
    const char* label;
    std::function<std::string()> read;  // the schema it read, described
  };
  const Reader readers[] = {
      {"an import", [&] { return describe(importDatabaseFile(path)); }},
      {"the copy that migrate --rehearse runs on",
       [&] {
         fs::remove(copy);
         copyDatabaseFile(path, copy);
         return describe(importDatabaseFile(copy));
       }},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.label);
    AppProcess app(path, "INSERT INTO person (name) VALUES ('x');", true);
    {
      const FileChanges changes(folder.path());
      for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(reader.read(), kPerson);
        // Nothing beside the database was made, written or removed, whatever the app was doing
        // meanwhile.
        ASSERT_EQ(FileChanges::taken(), std::vector<std::string>{});
      }
    }
    app.stop();
    std::vector<std::string> names;
    for (const FileState& file : folderState(folder.path())) names.push_back(file.name);
    EXPECT_EQ(names, std::vector<std::string>{"app.db"});
  }
}

// A schema far beyond any app's would hold the window for seconds; it is refused at once, and
// sqlite_sequence, which every AUTOINCREMENT database holds, does not count.
TEST(DatabaseFile, ASchemaOfMoreThanTenThousandTablesIsRefused) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  const auto tables = [](int from, int to) {
    std::string sql = "BEGIN;";
    for (int t = from; t < to; ++t)
      sql += "CREATE TABLE t" + std::to_string(t) + " (id INTEGER PRIMARY KEY AUTOINCREMENT);";
    return sql + "COMMIT;";
  };
  Connection(path).run(tables(0, 10000));
  EXPECT_EQ(importDatabaseFile(path).tables.size(), 10000u);
  Connection(path).run(tables(10000, 10001));
  EXPECT_EQ(failureOf([&] { importDatabaseFile(path); }),
            "Cannot import \"" + path +
                "\": the schema holds 10001 tables, more than the 10000 an import reads");
}

TEST(DatabaseFile, AnExclusiveLockEndsInAClearError) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  Connection(path).run(kPersonSql);
  Connection writer(path);
  // Unlike BEGIN IMMEDIATE in the test above, an exclusive lock on a rollback-journal database
  // keeps readers out too, so here the import has to fail.
  writer.run("BEGIN EXCLUSIVE; INSERT INTO person (name) VALUES ('x');");
  const Untouched before = Untouched::of(path);
  EXPECT_EQ(failureOf([&] { importDatabaseFile(path); }),
            "Cannot import \"" + path +
                "\": another program holds it locked while it writes; try again when it is done");
  Untouched::of(path).expectSame(before);
}

// The import tells a state the app passes through by SQLite's code, which must be the failing
// call's: the connection's own is gone when the open failed, and reset once the failed statement
// is finalized on the way out.
TEST(DatabaseFile, SqlitesFailuresKeepTheCodeOfTheCallThatFailed) {
  const TestFolder folder;
  const std::string path = folder / "app.db";
  Connection(path).run(kPersonSql);
  Connection writer(path);
  writer.run("BEGIN EXCLUSIVE; INSERT INTO person (name) VALUES ('x');");
  struct Case {
    const char* label;
    std::function<void()> fail;
    int code;
  };
  const Case cases[] = {
      {"an open of a missing file",
       [&] { sqlite::open(folder / "missing.db", SQLITE_OPEN_READONLY); }, SQLITE_CANTOPEN},
      {"a read of a database that a writer holds locked",
       [&] {
         const sqlite::Database db = sqlite::open(path, SQLITE_OPEN_READONLY);
         sqlite::step(sqlite::prepare(db.get(), "SELECT count(*) FROM person").get());
       },
       SQLITE_BUSY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    int code = SQLITE_OK;
    try {
      c.fail();
    } catch (const sqlite::Error& error) {
      code = error.code();
    }
    EXPECT_EQ(code, c.code);
  }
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

// What a file is comes from its bytes, whatever its name says.
TEST(SchemaFile, TellsAFileByItsContentNotItsName) {
  const TestFolder folder;
  const std::string database = folder / "source.db";
  Connection(database).run(kPersonSql);
  struct Case {
    const char* name;
    std::string bytes;
    const char* imported;
  };
  const Case cases[] = {
      {"app.db", readFile(database), kPerson},
      {"app.sql", readFile(database), kPerson},
      {"schema.db", kPersonSql, kPerson},
      {"schema.txt", kPersonSql, kPerson},
      {"PERSON.txt", "INTEGER PRIMARY KEY=id\r\nTEXT=name\r\n", kPerson},
      {"Person.db", "INTEGER PRIMARY KEY=id\nTEXT=name", kPerson},
      {"LEDGER.txt", "INTEGER=id\r\n\r\nDECIMAL(10,2)=amount\r\n=\r\n",
       "table ledger\n"
       "  INTEGER=id\n"
       "  \n"
       "  DECIMAL(10,2)=amount\n"
       "  =\n"},
      {"one.txt", "CREATE TABLE one (x TEXT DEFAULT (1=1))",
       "table one\n"
       "  TEXT=x\n"
       "  notice: The fields do not hold the columns' constraints: DEFAULT on x.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    writeFile(path, c.bytes);
    EXPECT_EQ(describe(importSchemaFile(path)), c.imported);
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
  // The binary bytes are given with their length, 7, as the string would otherwise end at its
  // first zero byte. The literal is split after \x7f because the E would be read as one more hex
  // digit.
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
  // The last case left the file empty, so it now holds 100 MB of zeros. The message differs from
  // the one for binary bytes in that it also speaks of the size.
  fs::resize_file(sql, 100 << 20);
  EXPECT_EQ(failureOf([&] { importSchemaFile(sql); }),
            "Cannot import \"" + sql +
                "\": it is neither an SQLite database nor SQL text of a schema's size");
}

}  // namespace
}  // namespace tw
