// The importer beside bare SQLite: the same schema run into an in-memory database or read from a
// file, and the same facts of it read back, with none of the importer's guards, mapping or
// notices; and a runaway query in SQL text, stopped by the importer's bound, beside the same
// query stopped by a bare progress handler after as many steps.
#include "bench/FloorReport.h"
#include "schema/SchemaImport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tw::bench {
namespace {

constexpr int kColumnCounts[] = {10, 1000};
// The importer's bound: a progress call every 1,000 steps, the query stopped after 2,000 calls.
constexpr int kRunawaySteps = 2000 * 1000;
constexpr char kRunaway[] =
    "CREATE TABLE a AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
    "SELECT i FROM n;";

std::string schemaOf(int columns) {
  std::string sql = "CREATE TABLE person (id INTEGER PRIMARY KEY";
  const char* const types[] = {"TEXT", "REAL", "BLOB", "INTEGER", "VARCHAR(20)"};
  for (int c = 1; c < columns; ++c) sql += ", name" + std::to_string(c) + " " + types[c % 5];
  return sql + ");";
}

// What the importer reads of the table, read bare: the schema's objects, the table's kind, its
// columns into "type=name" strings, its indexes (which tell a rowid alias and UNIQUE) and its
// foreign keys.
std::vector<std::string> bareColumns(sqlite3* db) {
  const auto rows = [db](const char* sql, auto&& row) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
  };
  const auto none = [](sqlite3_stmt*) {};
  const auto text = [](sqlite3_stmt* statement, int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  };
  rows("SELECT type, name, sql FROM sqlite_schema", none);
  rows("SELECT type, wr FROM pragma_table_list('person')", none);
  std::vector<std::string> entries;
  rows("SELECT name, type FROM pragma_table_xinfo('person')", [&](sqlite3_stmt* statement) {
    entries.push_back(std::string(text(statement, 1)) + "=" + text(statement, 0));
  });
  rows("SELECT name, origin FROM pragma_index_list('person')", none);
  rows("SELECT \"from\" FROM pragma_foreign_key_list('person')", none);
  return entries;
}

std::vector<std::string> bareImport(const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  std::vector<std::string> entries = bareColumns(db);
  sqlite3_close(db);
  return entries;
}

const std::string& databaseFile(int columns) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-bench-XXXXXX").string();
    std::filesystem::path made = mkdtemp(pattern.data());
    std::atexit([] { std::filesystem::remove_all(folder); });
    return made;
  }();
  static std::vector<std::pair<int, std::string>> files;
  for (const auto& [count, path] : files)
    if (count == columns)
      return path;
  const std::string path = (folder / ("app" + std::to_string(columns) + ".db")).string();
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, schemaOf(columns).c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  files.emplace_back(columns, path);
  return files.back().second;
}

// A schema of many small tables, as a large app's: each table costs the importer its few queries,
// so reading the schema grows with the tables' number, not with its square.
constexpr int kManyTables = 5000;

const std::string& manyTablesFile() {
  static const std::string path = [] {
    const std::string file = databaseFile(1);  // makes the folder; the file beside it is ours
    const std::string many = std::filesystem::path(file).replace_filename("many.db").string();
    std::string sql = "BEGIN;";
    for (int t = 0; t < kManyTables; ++t)
      sql += "CREATE TABLE t" + std::to_string(t) +
             " (id INTEGER PRIMARY KEY, name TEXT NOT NULL, born TEXT, owner INTEGER);";
    sql += "COMMIT;";
    sqlite3* db = nullptr;
    sqlite3_open(many.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return many;
  }();
  return path;
}

// The same facts of every table, read bare: the list of tables once, then each table's columns,
// indexes and foreign keys.
int bareTables(sqlite3* db) {
  int columns = 0;
  sqlite3_stmt* tables = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, type, wr FROM pragma_table_list", -1, &tables, nullptr);
  while (sqlite3_step(tables) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables, 0));
    for (const char* sql : {"SELECT name, type FROM pragma_table_xinfo(?1)",
                            "SELECT name, origin FROM pragma_index_list(?1)",
                            "SELECT \"from\" FROM pragma_foreign_key_list(?1)"}) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
      sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(statement) == SQLITE_ROW) ++columns;
      sqlite3_finalize(statement);
    }
  }
  sqlite3_finalize(tables);
  return columns;
}

void registerImports() {
  registerFigure(
      "importManyTables", kManyTables,
      [](benchmark::State& state) {
        const std::string& path = manyTablesFile();
        for (auto _ : state) benchmark::DoNotOptimize(importDatabaseFile(path).tables.size());
      },
      [](benchmark::State& state) {
        const std::string& path = manyTablesFile();
        for (auto _ : state) {
          sqlite3* db = nullptr;
          sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
          benchmark::DoNotOptimize(bareTables(db));
          sqlite3_close(db);
        }
      });
  for (const int columns : kColumnCounts) {
    registerFigure(
        "importSqlText", columns,
        [columns](benchmark::State& state) {
          const std::string sql = schemaOf(columns);
          for (auto _ : state) benchmark::DoNotOptimize(importSqlText(sql).tables.size());
        },
        [columns](benchmark::State& state) {
          const std::string sql = schemaOf(columns);
          for (auto _ : state) benchmark::DoNotOptimize(bareImport(sql).size());
        });
    registerFigure(
        "importDatabaseFile", columns,
        [columns](benchmark::State& state) {
          const std::string& path = databaseFile(columns);
          for (auto _ : state) benchmark::DoNotOptimize(importDatabaseFile(path).tables.size());
        },
        [columns](benchmark::State& state) {
          const std::string& path = databaseFile(columns);
          for (auto _ : state) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            benchmark::DoNotOptimize(bareColumns(db).size());
            sqlite3_close(db);
          }
        });
  }
  registerFigure(
      "runawayQuery", 1,
      [](benchmark::State& state) {
        for (auto _ : state) {
          try {
            importSqlText(kRunaway);
          } catch (const std::exception& refused) {
            benchmark::DoNotOptimize(refused.what());
          }
        }
      },
      [](benchmark::State& state) {
        for (auto _ : state) {
          sqlite3* db = nullptr;
          sqlite3_open(":memory:", &db);
          int calls = 0;
          sqlite3_progress_handler(
              db, 1000, [](void* count) { return ++*static_cast<int*>(count) > 2000 ? 1 : 0; },
              &calls);
          benchmark::DoNotOptimize(sqlite3_exec(db, kRunaway, nullptr, nullptr, nullptr));
          sqlite3_close(db);
        }
      });
  static_assert(kRunawaySteps == 2000 * 1000);
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  tw::bench::registerImports();
  return tw::bench::runWithFloorReport(argc, argv, tw::bench::Targets{3, 12});
}
