#include "migrate/UpgradeRules.h"

#include "migrate/ScratchSchema.h"
#include "model/Failure.h"

#include <string_view>

namespace tw {
namespace {

// Refuses everything but the value itself and quote(): no column, no other function, no table.
int onlyValues(void*, int action, const char*, const char* function, const char*, const char*) {
  if (action == SQLITE_SELECT)
    return SQLITE_OK;
  return action == SQLITE_FUNCTION && std::string_view(function) == "quote" ? SQLITE_OK
                                                                            : SQLITE_DENY;
}

}  // namespace

int sdkForSqlite(int minor) {
  struct Level {
    int sdk;
    int minor;
  };
  static constexpr Level kLevels[] = {{21, 8},  {24, 9},  {26, 18}, {27, 19},
                                      {28, 22}, {30, 28}, {31, 32}, {34, 39}};
  for (const Level& level : kLevels)
    if (level.minor >= minor)
      return level.sdk;
  return 0;
}

std::string sqlValue(const std::string& typed) {
  const ScratchSchema scratch;
  sqlite3_set_authorizer(scratch.db(), onlyValues, nullptr);
  const std::string sql = "SELECT quote(" + typed + ")";
  sqlite3_stmt* handle = nullptr;
  const char* tail = nullptr;
  const bool prepared = sqlite3_prepare_v2(scratch.db(), sql.c_str(), static_cast<int>(sql.size()),
                                           &handle, &tail) == SQLITE_OK;
  const sqlite::Statement statement(handle);
  // quote() is the one function the text runs; a value that closes its parenthesis early, or
  // holds a second statement, leaves text behind.
  if (!prepared || !statement || *tail != '\0' || sqlite3_column_count(handle) != 1 ||
      sqlite3_step(statement.get()) != SQLITE_ROW)
    throw Failure("'" + typed +
                  "' is not an SQL value (a number, 'text' in single quotes, X'00' or NULL)");
  return sqlite::text(statement.get(), 0);
}

}  // namespace tw
