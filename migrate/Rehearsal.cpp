#include "migrate/Rehearsal.h"

#include "migrate/ScratchSchema.h"
#include "model/Failure.h"
#include "schema/Sqlite.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

namespace tw {
namespace {

// An empty file of its own in the temporary folder, which VACUUM INTO may fill; removed, with
// the journal SQLite may leave beside it, when it goes.
class TemporaryCopy {
 public:
  TemporaryCopy() {
    path_ = (std::filesystem::temp_directory_path() / "tablewright-rehearsal-XXXXXX").string();
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0)
      failCreateFile(path_, errno);
    close(descriptor);
  }
  ~TemporaryCopy() {
    unlink(path_.c_str());
    unlink((path_ + "-journal").c_str());
  }
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::map<std::string, long long> rowCounts(sqlite3* db) {
  std::map<std::string, long long> counts;
  std::vector<std::string> tables;
  const auto names = sqlite::prepare(
      db, "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (sqlite::step(names.get())) tables.push_back(sqlite::text(names.get(), 0));
  for (const std::string& table : tables) {
    const auto count = sqlite::prepare(db, "SELECT count(*) FROM " + quoted(table));
    sqlite::step(count.get());
    counts[table] = sqlite3_column_int64(count.get(), 0);
  }
  return counts;
}

bool sameStatements(const ImportedSchema& a, const ImportedSchema& b) {
  if (a.statements.size() != b.statements.size())
    return false;
  for (std::size_t i = 0; i < a.statements.size(); ++i)
    if (a.statements[i].name != b.statements[i].name || a.statements[i].sql != b.statements[i].sql)
      return false;
  return true;
}

}  // namespace

std::vector<TableCount> rehearseUpgrade(const std::string& database, const ImportedSchema& before,
                                        const UpgradeStep& step,
                                        const std::map<std::string, std::string>& tableRenames) {
  const TemporaryCopy copy;
  copyDatabaseFile(database, copy.path());
  if (!sameStatements(importDatabaseFile(copy.path()), before))
    throw Failure("The database does not hold --from's schema");

  const sqlite::Database db = sqlite::open(copy.path(), SQLITE_OPEN_READWRITE);
  sqlite::guardImport(db.get());
  const auto run = [&](const std::string& sql) {
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      throw Failure("The upgrade fails on the database's rows: " +
                    std::string(sqlite3_errmsg(db.get())) + ", in: " + sql);
  };
  run("PRAGMA foreign_keys = OFF");
  const std::map<std::string, long long> counted = rowCounts(db.get());
  run("BEGIN");
  for (const StepGroup& group : step.groups)
    for (const std::string& statement : group.statements) run(statement);
  const auto violations = sqlite::prepare(
      db.get(),
      "SELECT \"table\", \"parent\", count(*) FROM pragma_foreign_key_check GROUP BY 1, 2");
  std::string broken;
  while (sqlite::step(violations.get()))
    broken += std::string(broken.empty() ? "" : "; ") +
              std::to_string(sqlite3_column_int64(violations.get(), 2)) + " rows of " +
              sqlite::text(violations.get(), 0) + " refer to no row of " +
              sqlite::text(violations.get(), 1);
  if (!broken.empty())
    throw Failure("The upgrade leaves rows that break a foreign key: " + broken);
  const std::map<std::string, long long> recounted = rowCounts(db.get());
  run("ROLLBACK");

  std::vector<TableCount> counts;
  std::map<std::string, long long> after = recounted;
  for (const auto& [table, rows] : counted) {
    const auto renamed = tableRenames.find(table);
    const std::string now = renamed == tableRenames.end() ? table : renamed->second;
    TableCount count{table == now ? table : table + " (now " + now + ")", rows, std::nullopt};
    if (const auto found = after.find(now); found != after.end()) {
      count.after = found->second;
      after.erase(found);
    }
    counts.push_back(count);
  }
  for (const auto& [table, rows] : after) counts.push_back({table, std::nullopt, rows});
  return counts;
}

}  // namespace tw
