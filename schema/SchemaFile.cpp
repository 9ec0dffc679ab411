#include "model/Failure.h"
#include "schema/SchemaImport.h"
#include "schema/SchemaReader.h"
#include "schema/Sqlite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tw {
namespace {

constexpr std::string_view kDatabaseHeader("SQLite format 3\0", 16);
constexpr std::size_t kHeaderSize = 100;
// SQL text files beyond this are refused before they are read; importSqlText has the same bound.
constexpr off_t kLongestSqlFile = 8 << 20;
// How long an import waits for a writer that holds the database locked.
constexpr int kBusyMilliseconds = 1000;

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}

[[noreturn]] void failWithErrno(const std::string& path) {
  throw Failure("Cannot import " + quoted(path) + ": " + std::strerror(errno));
}

// An open descriptor of a regular file, read without waiting: a FIFO or a device is refused
// before anything blocks on it.
class RegularFile {
 public:
  explicit RegularFile(const std::string& path) : path_(path) {
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0)
      failWithErrno(path);
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0)
      failWithErrno(path);
    if (!S_ISREG(info.st_mode))
      throw Failure("Cannot import " + quoted(path) + ": it is not a regular file");
    size_ = info.st_size;
  }
  ~RegularFile() { ::close(descriptor_); }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  off_t size() const { return size_; }

  // Up to `count` bytes from the start.
  std::string read(std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
      const ssize_t got = ::pread(descriptor_, bytes.data() + done, count - done, done);
      if (got < 0 && errno == EINTR)
        continue;
      if (got < 0)
        failWithErrno(path_);
      if (got == 0)
        break;
      done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
  }

 private:
  std::string path_;
  int descriptor_ = -1;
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

// Read-only, and nothing made beside the file: a database in WAL mode needs its -wal and -shm
// files, which SQLite would create for a reader when they are missing. Without them every page
// is in the file itself and no connection has it open, so it is read as immutable (no locks, no
// index of the log); with both present it is read through them, as every other reader does.
std::string openingUri(const std::string& path, std::string_view header) {
  std::string uri = uriPath(path) + "?mode=ro";
  const bool walMode = header[18] == 2 || header[19] == 2;
  if (!walMode)
    return uri;
  const bool log = exists(path + "-wal");
  const bool index = exists(path + "-shm");
  if (log != index)
    throw Failure(std::string("its write-ahead log is incomplete (") + (log ? "-shm" : "-wal") +
                  " file missing); open the database once with SQLite to recover it");
  return log ? uri : uri + "&immutable=1";
}

// SQLite's own words for the two states a user meets most are about writing, not reading.
std::string explained(sqlite3* db, const std::string& message) {
  const int code = db ? sqlite3_extended_errcode(db) : SQLITE_OK;
  if (code == SQLITE_READONLY_ROLLBACK)  // "attempt to write a readonly database"
    return "a write to it was cut short and must be rolled back first; open the database once "
           "with its app or with SQLite";
  if ((code & 0xff) == SQLITE_BUSY)  // "database is locked"
    return "another program holds it locked while it writes; try again when it is done";
  return message;
}

// The first bytes of a database file; raises tw::Failure for anything that is not one.
std::string databaseHeader(const std::string& path) {
  std::string header;
  {
    const RegularFile file(path);
    if (file.size() == 0)
      throw Failure("Cannot import " + quoted(path) + ": the file is empty");
    header = file.read(kHeaderSize);
  }
  if (header.size() < kHeaderSize || !header.starts_with(kDatabaseHeader))
    throw Failure("Cannot import " + quoted(path) + ": it is not an SQLite database");
  return header;
}

// Runs `read` on the database, opened for reading only; its failures name the file.
template <class Read>
auto readDatabase(const std::string& path, Read read) {
  const std::string header = databaseHeader(path);
  const sqlite::HeapLimit heapLimit(sqlite::kImportMemory);
  sqlite::Database db;
  try {
    db = sqlite::open(openingUri(path, header), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_busy_timeout(db.get(), kBusyMilliseconds);
    sqlite::guardImport(db.get());
    return read(db.get());
  } catch (const Failure& failure) {
    throw Failure("Cannot import " + quoted(path) + ": " + explained(db.get(), failure.what()));
  }
}

}  // namespace

ImportedSchema importDatabaseFile(const std::string& path) {
  return readDatabase(path, [](sqlite3* db) {
    ImportedSchema schema = readSchema(db);
    if (schema.tables.empty())
      throw Failure("the database holds no table");
    return schema;
  });
}

void copyDatabaseFile(const std::string& path, const std::string& copy) {
  readDatabase(path, [&](sqlite3* db) {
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
      throw Failure("Cannot import " + quoted(path) + ": the file is empty");
    if (file.read(kDatabaseHeader.size()) == kDatabaseHeader)
      return importDatabaseFile(path);
    if (file.size() > kLongestSqlFile)
      throw Failure("Cannot import " + quoted(path) + ": it is neither an SQLite database nor " +
                    "SQL text of a schema's size");
    text = file.read(static_cast<std::size_t>(file.size()));
  }
  if (text.find('\0') != std::string::npos)
    throw Failure("Cannot import " + quoted(path) + ": it is neither an SQLite database nor " +
                  "SQL text");
  try {
    return importSqlText(text);
  } catch (const Failure& failure) {
    throw Failure("Cannot import " + quoted(path) + ": " + failure.what());
  }
}

}  // namespace tw
