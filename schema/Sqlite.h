#pragma once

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

// Opens `filename` with `flags`; raises tw::Failure with SQLite's message when it cannot.
Database open(const std::string& filename, int flags);

// Prepares one statement of the program's own SQL; its values are bound, never spliced in.
Statement prepare(sqlite3* db, std::string_view sql);

// Steps a statement: true for a row, false when done; raises tw::Failure with SQLite's message.
bool step(sqlite3_stmt* statement);

// A column of the current row as text, empty for NULL.
std::string text(sqlite3_stmt* statement, int column);

// Sets a boolean option of sqlite3_db_config; raises tw::Failure when SQLite refuses.
void configure(sqlite3* db, int option, bool on);

}  // namespace tw::sqlite
