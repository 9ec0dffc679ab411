#pragma once

#include "model/Failure.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace tw::sqlite {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A failure that SQLite reported: its message, and its extended result code as it was when the
// call failed (the connection's own code may be reset before the failure is caught, by a
// statement finalized on the way out, and there is no connection when an open fails).
class Error : public Failure {
 public:
  Error(const std::string& message, int code) : Failure(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The connection's last failure as an Error.
[[noreturn]] void fail(sqlite3* db);

// Opens `filename` with `flags`; raises Error with SQLite's message when it cannot.
Database open(const std::string& filename, int flags);

// Prepares one statement of the program's own SQL; its values are bound, never spliced in.
Statement prepare(sqlite3* db, std::string_view sql);

// Steps a statement: true for a row, false when done; raises Error with SQLite's message.
bool step(sqlite3_stmt* statement);

// A column of the current row as text, empty for NULL.
std::string text(sqlite3_stmt* statement, int column);

// Sets a boolean option of sqlite3_db_config; raises tw::Failure when SQLite refuses.
void configure(sqlite3* db, int option, bool on);

// The settings of every connection an import reads a schema through: defensive, so that no SQL
// can corrupt the file; no extensions loaded; and the schema untrusted, so that functions with
// side effects do not run from views, triggers or defaults it holds.
void guardImport(sqlite3* db);

// While it lives, SQLite allocates at most `bytes` in this process and fails with SQLITE_NOMEM
// beyond: a hostile schema cannot take the machine's memory. The importer is the program's only
// user of SQLite, one import at a time.
inline constexpr sqlite3_int64 kImportMemory = 256 << 20;  // a large schema takes a fraction
class HeapLimit {
 public:
  // Setting the hard limit may lower the soft one too; both are put back.
  explicit HeapLimit(sqlite3_int64 bytes)
      : softBefore_(sqlite3_soft_heap_limit64(-1)), hardBefore_(sqlite3_hard_heap_limit64(bytes)) {}
  ~HeapLimit() {
    sqlite3_hard_heap_limit64(hardBefore_);
    sqlite3_soft_heap_limit64(softBefore_);
  }
  HeapLimit(const HeapLimit&) = delete;
  HeapLimit& operator=(const HeapLimit&) = delete;

 private:
  sqlite3_int64 softBefore_;
  sqlite3_int64 hardBefore_;
};

}  // namespace tw::sqlite
