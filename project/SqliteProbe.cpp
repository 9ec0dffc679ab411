#include "project/SqliteProbe.h"

#include <sqlite3.h>

#include <cctype>

namespace tw {

namespace {

int refuseAttach(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH ? SQLITE_DENY : SQLITE_OK;
}

bool onlyBlanks(const char* text) {
  while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
  return *text == '\0';
}

}  // namespace

SqliteProbe::SqliteProbe()
    : db_(sqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
  sqlite3_set_authorizer(db_.get(), refuseAttach, nullptr);
}

std::optional<std::string> SqliteProbe::runOne(std::string_view sql) {
  sqlite3_stmt* prepared = nullptr;
  const char* tail = nullptr;
  const int code =
      sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, &tail);
  const sqlite::Statement statement(prepared);
  if (code != SQLITE_OK)
    return std::string(sqlite3_errmsg(db_.get()));
  if (statement.get() == nullptr)
    return std::string("no statement");
  if (!onlyBlanks(std::string(tail, sql.data() + sql.size()).c_str()))
    return std::string("more than one statement");
  if (sqlite3_step(statement.get()) != SQLITE_DONE)
    return std::string(sqlite3_errmsg(db_.get()));
  return std::nullopt;
}

std::optional<std::string> SqliteProbe::tryCreate(std::string_view createStatement) {
  // Rolled back, whatever the statement named its table: the probe's schema stays empty.
  runOne("BEGIN");
  auto failure = runOne(createStatement);
  runOne("ROLLBACK");
  return failure;
}

std::optional<std::string> SqliteProbe::run(std::string_view sql) {
  return runOne(sql);
}

TableFacts SqliteProbe::facts(const std::string& name) {
  const sqlite::Statement kind =
      sqlite::prepare(db_.get(),
                      "SELECT l.wr, s.sql FROM main.pragma_table_list AS l JOIN main.sqlite_schema "
                      "AS s ON s.name = l.name WHERE l.schema = 'main' AND l.name = ?1");
  sqlite3_bind_text(kind.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
  const bool found = sqlite::step(kind.get());
  const bool withoutRowid = found && sqlite3_column_int(kind.get(), 0) != 0;
  return tableFacts(db_.get(), name, found ? sqlite::text(kind.get(), 1) : std::string(),
                    withoutRowid);
}

std::optional<bool> SqliteProbe::declaresPrimaryKey(std::string_view type) {
  if (runOne("CREATE TABLE t (c " + std::string(type) + ")"))
    return std::nullopt;
  bool key = false;
  {
    const sqlite::Statement info =
        sqlite::prepare(db_.get(), "SELECT pk FROM pragma_table_info('t')");
    key = sqlite::step(info.get()) && sqlite3_column_int(info.get(), 0) > 0;
  }
  runOne("DROP TABLE t");
  return key;
}

}  // namespace tw
