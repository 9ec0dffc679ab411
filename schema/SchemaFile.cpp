#include "model/Failure.h"
#include "model/FileReading.h"
#include "model/SystemCalls.h"
#include "model/TableFiles.h"
#include "schema/ReadOnlyFiles.h"
#include "schema/SchemaImport.h"
#include "schema/SchemaReader.h"
#include "schema/Sqlite.h"
#include "text/TextForms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

namespace tw {
namespace {

constexpr std::string_view kDatabaseHeader("SQLite format 3\0", 16);
constexpr std::size_t kHeaderSize = 100;
// SQL text files beyond this are refused before they are read; importSqlText has the same bound.
constexpr off_t kLongestSqlFile = 8 << 20;
// How long an import waits for a writer that holds the database locked, or for an app that opens
// or closes it.
constexpr int kBusyMilliseconds = 1000;

[[noreturn]] void failWithCode(const std::string& path, int code) {
  throw Failure("Cannot import " + doubleQuoted(path) + ": " + std::strerror(code));
}

// An open descriptor of a regular file, read without waiting: a FIFO or a device is refused
// before anything blocks on it.
class RegularFile {
 public:
  explicit RegularFile(const std::string& path)
      : path_(path),
        descriptor_(systemCalls(),
                    ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {
    if (descriptor_.get() < 0)
      failWithCode(path, errno);
    struct stat info {};
    if (::fstat(descriptor_.get(), &info) != 0)
      failWithCode(path, errno);
    if (!S_ISREG(info.st_mode))
      throw Failure("Cannot import " + doubleQuoted(path) + ": it is not a regular file");
    size_ = info.st_size;
  }

  off_t size() const { return size_; }

  // Up to `count` bytes from the start.
  std::string read(std::size_t count) const {
    if (::lseek(descriptor_.get(), 0, SEEK_SET) < 0)
      failWithCode(path_, errno);
    BytesRead read = readFrom(descriptor_.get(), count);
    if (read.error != 0)
      failWithCode(path_, read.error);
    return std::move(read.bytes);
  }

 private:
  std::string path_;
  Descriptor descriptor_;
  off_t size_ = 0;
};

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The file as an SQLite URI, every byte but the unreserved ones and "/" percent-encoded.
std::string uriPath(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char c : std::filesystem::absolute(path).string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c))
      uri += static_cast<char>(c);
    else
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
  }
  return uri;
}

// How a database is read. Outside WAL mode, read-only. In WAL mode without -wal and -shm beside
// it, every page is in the file itself and no connection has it open, so it is read as immutable
// (no locks, no index of the log). With both present it is read through them, as every other
// reader does, with the -shm file mapped read-only (SQLite's course for readers that may not
// write it).
enum class Course { kReadOnly, kImmutable, kThroughTheLog };

bool walMode(std::string_view header) {
  return header[18] == 2 || header[19] == 2;
}

// A state that the database's app passes through, as it writes or as it opens or closes the
// database: the import tries again until kBusyMilliseconds have passed.
struct Transient : Failure {
  using Failure::Failure;
};

Course courseFor(const std::string& path, std::string_view header) {
  if (!walMode(header))
    return Course::kReadOnly;
  const bool log = exists(path + "-wal");
  const bool index = exists(path + "-shm");
  if (log != index)
    throw Transient(std::string("its write-ahead log is incomplete (") + (log ? "-shm" : "-wal") +
                    " file missing); open the database once with SQLite to recover it");
  return log ? Course::kThroughTheLog : Course::kImmutable;
}

std::string openingUri(const std::string& path, Course course) {
  const std::string uri = uriPath(path) + "?mode=ro";
  switch (course) {
    case Course::kImmutable:
      return uri + "&immutable=1";
    case Course::kThroughTheLog:
      return uri + "&readonly_shm=1";
    default:
      return uri;
  }
}

// SQLite's own words for the two states a user meets most are about writing, not reading.
std::string explained(int code, const std::string& message) {
  if (code == SQLITE_READONLY_ROLLBACK)  // "attempt to write a readonly database"
    return "a write to it was cut short and must be rolled back first; open the database once "
           "with its app or with SQLite";
  if ((code & 0xff) == SQLITE_BUSY)  // "database is locked"
    return "another program holds it locked while it writes; try again when it is done";
  if (code == SQLITE_READONLY_RECOVERY || code == SQLITE_READONLY_CANTINIT)
    return "its write-ahead log must be recovered first; open the database once with its app or "
           "with SQLite";
  return message;
}

// The -shm file is new and not yet set up, the -wal or -shm file went away under SQLite, or the
// app's checkpoint holds the log while it closes the database. A reader that may not write the
// -shm file reads the log without the app's locks, so a log the app resets while it closes can
// read as a malformed database for a moment; a file that is damaged still says so once the wait
// is over.
bool isTransient(int code) {
  return code == SQLITE_READONLY_RECOVERY || code == SQLITE_READONLY_CANTINIT ||
         code == SQLITE_READONLY_DIRECTORY || (code & 0xff) == SQLITE_CANTOPEN ||
         (code & 0xff) == SQLITE_BUSY || code == SQLITE_PROTOCOL || (code & 0xff) == SQLITE_CORRUPT;
}

// Runs `read` on the database at `uri`, opened for reading only. A state that the app passes
// through is raised as Transient.
template <class Read>
auto readDatabase(const std::string& uri, Read read) {
  sqlite::Database db;
  try {
    db = sqlite::open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_busy_timeout(db.get(), kBusyMilliseconds);
    sqlite::guardImport(db.get());
    // A sort that outgrows its cache stays in memory: ReadOnlyFiles would refuse its temporary
    // file.
    if (sqlite3_exec(db.get(), "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
      sqlite::fail(db.get());
    return read(db.get());
  } catch (const Failure& failure) {
    // SQLite's code as the failing call left it: by now the connection's may be reset.
    const auto* error = dynamic_cast<const sqlite::Error*>(&failure);
    const int code = error ? error->code() : db ? sqlite3_extended_errcode(db.get()) : SQLITE_OK;
    if (isTransient(code))
      throw Transient(explained(code, failure.what()));
    throw Failure(explained(code, failure.what()));
  }
}

// The first bytes of a database file; raises tw::Failure for anything that is not one.
std::string databaseHeader(const std::string& path) {
  std::string header;
  {
    const RegularFile file(path);
    if (file.size() == 0)
      throw Failure("Cannot import " + doubleQuoted(path) + ": the file is empty");
    header = file.read(kHeaderSize);
  }
  if (header.size() < kHeaderSize || !header.starts_with(kDatabaseHeader))
    throw Failure("Cannot import " + doubleQuoted(path) + ": it is not an SQLite database");
  return header;
}

// Runs `read` on the database file at `path`, which SQLite opens for reading only (`writable`,
// where not empty, is the one file that it may make and write), tried again while the app passes
// through a transient state; its failures name the file.
template <class Read>
auto readDatabaseFile(const std::string& path, const std::string& writable, Read read) {
  const std::string header = databaseHeader(path);
  const sqlite::HeapLimit heapLimit(sqlite::kImportMemory);
  const sqlite::ReadOnlyFiles readOnly(writable);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
  try {
    for (;;) {
      try {
        return readDatabase(openingUri(path, courseFor(path, header)), read);
      } catch (const Transient&) {
        if (std::chrono::steady_clock::now() > deadline)
          throw;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  } catch (const Failure& failure) {
    throw Failure("Cannot import " + doubleQuoted(path) + ": " + failure.what());
  }
}

// One of the window's table files: lines of TYPE=name, where SQL text ends its statements with
// ";". A type's parentheses close on its line, as in DECIMAL(10,2), which keeps a CREATE
// statement such as "CREATE TABLE a (x DEFAULT (1=1))" for SQL.
bool isTableFileText(std::string_view text) {
  if (text.find(';') != std::string_view::npos)
    return false;
  bool entries = false;
  for (const std::string& line : readTableFileText(text)) {
    if (line.empty())
      continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
      return false;
    const std::string_view type = std::string_view(line).substr(0, equals);
    if (std::count(type.begin(), type.end(), '(') != std::count(type.begin(), type.end(), ')'))
      return false;
    entries = true;
  }
  return entries;
}

ImportedSchema tableFileSchema(const std::string& path, std::string_view text) {
  ImportedTable table;
  table.name = lower(std::filesystem::path(path).stem().string());
  table.entries = readTableFileText(text);
  ImportedSchema schema;
  schema.tables.push_back(std::move(table));
  return schema;
}

}  // namespace

ImportedSchema importDatabaseFile(const std::string& path) {
  return readDatabaseFile(path, {}, [](sqlite3* db) {
    ImportedSchema schema = readSchema(db);
    if (schema.tables.empty())
      throw Failure("the database holds no table");
    return schema;
  });
}

void copyDatabaseFile(const std::string& path, const std::string& copy) {
  // SQLite opens the copy by its full path, its folder's links resolved.
  const std::string opened = std::filesystem::weakly_canonical(std::filesystem::absolute(copy));
  readDatabaseFile(path, opened, [&](sqlite3* db) {
    const auto vacuum = sqlite::prepare(db, "VACUUM INTO ?1");
    sqlite3_bind_text(vacuum.get(), 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    sqlite::step(vacuum.get());
    return 0;
  });
}

ImportedSchema importSchemaFile(const std::string& path) {
  std::string text;
  {
    const RegularFile file(path);
    if (file.size() == 0)
      throw Failure("Cannot import " + doubleQuoted(path) + ": the file is empty");
    if (file.read(kDatabaseHeader.size()) == kDatabaseHeader)
      return importDatabaseFile(path);
    if (file.size() > kLongestSqlFile)
      throw Failure("Cannot import " + doubleQuoted(path) +
                    ": it is neither an SQLite database nor " + "SQL text of a schema's size");
    text = file.read(static_cast<std::size_t>(file.size()));
  }
  if (text.find('\0') != std::string::npos)
    throw Failure("Cannot import " + doubleQuoted(path) +
                  ": it is neither an SQLite database nor " + "SQL text");
  if (isTableFileText(text))
    return tableFileSchema(path, text);
  try {
    return importSqlText(text);
  } catch (const Failure& failure) {
    throw Failure("Cannot import " + doubleQuoted(path) + ": " + failure.what());
  }
}

}  // namespace tw
