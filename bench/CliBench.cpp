// tablewright-gen, run in-process as main() runs it, beside the floor of writing the same bytes
// with one write call: emit of every output for 2,000 fields into a file, and project for a
// 50-table database, writing every file anew, in Java and in Kotlin, and re-running over files
// that are up to date.
// Run by scripts/bench, which prints the report of figures and ratios.

#include "bench/BenchFields.h"
#include "bench/BenchFiles.h"
#include "bench/FloorReport.h"
#include "cli/Cli.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kEmitFields = 2000;
constexpr int kProjectTables = 50;

// A folder of its own for the whole run.
const fs::path& root() {
  static const BenchFolder folder;
  static const fs::path path = fs::path(folder.executable()).parent_path();
  return path;
}

void runOrDie(const std::vector<std::string>& args, std::ostream& out) {
  std::ostringstream err;
  if (runCli(args, out, err) != 0) {
    std::fprintf(stderr, "tablewright-gen failed: %s", err.str().c_str());
    std::exit(1);
  }
}

// 50 tables of ten columns each, of every type of the type box and one it lacks.
std::string benchDatabase() {
  const std::string path = (root() / "app.db").string();
  if (fs::exists(path))
    return path;
  std::string sql = "BEGIN;";
  for (int t = 0; t < kProjectTables; ++t) {
    sql += "CREATE TABLE item" + std::to_string(t) +
           " (id INTEGER PRIMARY KEY, name TEXT, price REAL, count INTEGER, photo BLOB, "
           "note TEXT, title VARCHAR(20), weight REAL, code TEXT, stock INTEGER);";
  }
  sql += "COMMIT;";
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "cannot make %s: %s\n", path.c_str(), sqlite3_errmsg(db));
    std::exit(1);
  }
  sqlite3_close(db);
  return path;
}

std::vector<std::string> projectArgs(const fs::path& out, const std::string& lang = "java") {
  return {"project", "--db",       benchDatabase(), "--package", "com.example.app",
          "--out",   out.string(), "--lang",        lang};
}

using Files = std::vector<std::pair<fs::path, std::string>>;

// The files project writes in the language, with their bytes, from one run made before the
// benchmarks.
const Files& projectFiles(const std::string& lang = "java") {
  static std::map<std::string, Files> files;
  if (files.count(lang) == 0) {
    const fs::path out = root() / ("reference-" + lang);
    fs::create_directories(out);
    std::ostringstream ignored;
    runOrDie(projectArgs(out, lang), ignored);
    Files& found = files[lang];
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
      if (entry.is_regular_file())
        found.emplace_back(fs::relative(entry.path(), out), plainRead(entry.path().string()));
    }
  }
  return files[lang];
}

void removeFiles(const fs::path& out, const std::string& lang) {
  for (const auto& [path, bytes] : projectFiles(lang)) fs::remove(out / path);
}

void registerEmit() {
  const std::string table = (root() / "PERSON.txt").string();
  plainWrite(table, plainFileText(fieldEntries(kEmitFields)));
  const std::string output = (root() / "emitted.java").string();
  std::ostringstream reference;
  runOrDie({"emit", "--table", "person", "--file", table}, reference);
  const std::string bytes = reference.str();
  registerFigure(
      "emit", kEmitFields,
      [table, output](benchmark::State& state) {
        for (auto _ : state) {
          std::ofstream out(output, std::ios::binary | std::ios::trunc);
          runOrDie({"emit", "--table", "person", "--file", table}, out);
        }
      },
      [output, bytes](benchmark::State& state) {
        for (auto _ : state) plainWrite(output, bytes);
      });
}

// Every file written anew into a folder from which they were removed.
void registerFreshProject(const std::string& name, const std::string& lang) {
  const fs::path fresh = root() / ("fresh-" + lang);
  registerFigure(
      name, kProjectTables,
      [fresh, lang](benchmark::State& state) {
        fs::create_directories(fresh);
        std::ostringstream ignored;
        for (auto _ : state) {
          state.PauseTiming();
          removeFiles(fresh, lang);
          state.ResumeTiming();
          runOrDie(projectArgs(fresh, lang), ignored);
        }
      },
      // Project makes each file reach the disk before it takes its place, and so does the floor.
      [fresh, lang](benchmark::State& state) {
        for (const auto& [path, bytes] : projectFiles(lang))
          fs::create_directories((fresh / path).parent_path());
        for (auto _ : state) {
          state.PauseTiming();
          removeFiles(fresh, lang);
          state.ResumeTiming();
          for (const auto& [path, bytes] : projectFiles(lang))
            plainDurableWrite((fresh / path).string(), bytes);
        }
      });
}

void registerProject() {
  const fs::path current = root() / "current";
  registerFreshProject("project", "java");
  registerFreshProject("project --lang kotlin", "kotlin");
  registerFigure(
      "project unchanged", kProjectTables,
      [current](benchmark::State& state) {
        fs::create_directories(current);
        std::ostringstream ignored;
        runOrDie(projectArgs(current), ignored);
        for (auto _ : state) runOrDie(projectArgs(current), ignored);
      },
      // Up to date, project reads every file it would write; the floor reads them, nothing else.
      [current](benchmark::State& state) {
        for (auto _ : state) {
          for (const auto& [path, bytes] : projectFiles())
            benchmark::DoNotOptimize(plainRead((current / path).string()));
        }
      });
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  using namespace tw::bench;
  registerEmit();
  registerProject();
  return runWithFloorReport(argc, argv, Targets{3, 12});
}
