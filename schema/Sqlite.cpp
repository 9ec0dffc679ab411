#include "schema/Sqlite.h"

#include "model/Failure.h"

namespace tw::sqlite {

void fail(sqlite3* db) {
  throw Error(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

Database open(const std::string& filename, int flags) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open_v2(filename.c_str(), &handle, flags, nullptr);
  Database db(handle);
  if (code != SQLITE_OK) {
    if (db)
      fail(db.get());
    throw Error(sqlite3_errstr(code), code);
  }
  sqlite3_extended_result_codes(db.get(), 1);
  return db;
}

Statement prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &handle, nullptr) !=
      SQLITE_OK)
    fail(db);
  return Statement(handle);
}

bool step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  if (code == SQLITE_ROW)
    return true;
  if (code == SQLITE_DONE)
    return false;
  fail(sqlite3_db_handle(statement));
}

std::string text(sqlite3_stmt* statement, int column) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

void configure(sqlite3* db, int option, bool on) {
  int now = -1;
  if (sqlite3_db_config(db, option, on ? 1 : 0, &now) != SQLITE_OK || now != (on ? 1 : 0))
    throw Failure("SQLite refused a safety setting of the import");
}

void guardImport(sqlite3* db) {
  configure(db, SQLITE_DBCONFIG_DEFENSIVE, true);
  configure(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, false);
  configure(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, false);
}

}  // namespace tw::sqlite
