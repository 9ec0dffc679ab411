// The upgrade planner beside bare SQLite: the step between two versions of a schema of 10 and of
// 300 tables (a third of them gain a column, a third are rebuilt, a third stay), beside the work
// SQLite itself does for the same step: the old schema made in an in-memory database, the step's
// statements run on it, and the new schema made in a second one to hold it against.
#include "bench/FloorReport.h"
#include "migrate/UpgradePlan.h"
#include "schema/SchemaImport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace tw::bench {
namespace {

constexpr int kTableCounts[] = {10, 300};

// Version 1 or 2 of the schema: each table with an index; in version 2 every third table gains
// a column with a default (ADD COLUMN) and every third from the second on a NOT NULL (rebuilt).
std::string schemaOf(int tables, int version) {
  std::string sql;
  for (int t = 0; t < tables; ++t) {
    const std::string name = "t" + std::to_string(t);
    const bool added = version == 2 && t % 3 == 0;
    const bool rebuilt = version == 2 && t % 3 == 1;
    sql += "CREATE TABLE " + name + " (id INTEGER PRIMARY KEY, a TEXT" +
           (rebuilt ? " NOT NULL DEFAULT ''" : "") + ", b INTEGER, c REAL" +
           (added ? ", d TEXT DEFAULT 'x'" : "") + ");\n";
    sql += "CREATE INDEX " + name + "_a ON " + name + " (a);\n";
  }
  return sql;
}

void run(sqlite3* db, const std::string& sql) {
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

void registerPlans() {
  for (const int tables : kTableCounts) {
    registerFigure(
        "planUpgrade", tables,
        [tables](benchmark::State& state) {
          const ImportedSchema before = importSqlText(schemaOf(tables, 1));
          const ImportedSchema after = importSqlText(schemaOf(tables, 2));
          for (auto _ : state)
            benchmark::DoNotOptimize(planUpgrade(before, after, UpgradeHints()).groups.size());
        },
        [tables](benchmark::State& state) {
          const std::string old = schemaOf(tables, 1);
          const std::string now = schemaOf(tables, 2);
          std::string step;
          for (const StepGroup& group :
               planUpgrade(importSqlText(old), importSqlText(now), UpgradeHints()).groups)
            for (const std::string& statement : group.statements) step += statement + ";\n";
          for (auto _ : state) {
            sqlite3* upgraded = nullptr;
            sqlite3* fresh = nullptr;
            sqlite3_open(":memory:", &upgraded);
            sqlite3_open(":memory:", &fresh);
            run(upgraded, old);
            run(upgraded, step);
            run(fresh, now);
            sqlite3_close(upgraded);
            sqlite3_close(fresh);
          }
        });
  }
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  tw::bench::registerPlans();
  return tw::bench::runWithFloorReport(argc, argv, tw::bench::Targets{4, 12});
}
