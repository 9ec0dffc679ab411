#include "project/SqliteProbe.h"

#include "model/Failure.h"

#include <sqlite3.h>

#include <cctype>

namespace tw {

namespace {

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

int refuseAttach(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH ? SQLITE_DENY : SQLITE_OK;
}

bool onlyBlanks(const char* text) {
  while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
  return *text == '\0';
}

}  // namespace

bool isSqliteKeyword(std::string_view word) {
  return sqlite3_keyword_check(word.data(), static_cast<int>(word.size())) != 0;
}

SqliteProbe::SqliteProbe() {
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw Failure("SQLite cannot open a database in memory: " + message);
  }
  sqlite3_set_authorizer(db_, refuseAttach, nullptr);
}

SqliteProbe::~SqliteProbe() {
  sqlite3_close(db_);
}

std::optional<std::string> SqliteProbe::runOne(std::string_view sql) {
  Statement statement;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), statement.out(), &tail) !=
      SQLITE_OK)
    return std::string(sqlite3_errmsg(db_));
  if (statement.get() == nullptr)
    return std::string("no statement");
  if (!onlyBlanks(std::string(tail, sql.data() + sql.size()).c_str()))
    return std::string("more than one statement");
  if (sqlite3_step(statement.get()) != SQLITE_DONE)
    return std::string(sqlite3_errmsg(db_));
  return std::nullopt;
}

std::optional<std::string> SqliteProbe::tryCreate(std::string_view createStatement) {
  // Rolled back, whatever the statement named its table: the probe's schema stays empty.
  runOne("BEGIN");
  auto failure = runOne(createStatement);
  runOne("ROLLBACK");
  return failure;
}

std::optional<bool> SqliteProbe::declaresPrimaryKey(std::string_view type) {
  if (runOne("CREATE TABLE t (c " + std::string(type) + ")"))
    return std::nullopt;
  bool key = false;
  {
    Statement info;
    sqlite3_prepare_v2(db_, "SELECT pk FROM pragma_table_info('t')", -1, info.out(), nullptr);
    key = sqlite3_step(info.get()) == SQLITE_ROW && sqlite3_column_int(info.get(), 0) > 0;
  }
  runOne("DROP TABLE t");
  return key;
}

}  // namespace tw
