#pragma once

#include "schema/SchemaImport.h"
#include "tests/core/FailureTesting.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace tw {

// The schema as lines a test can compare at a glance: each table, its entries indented, then
// its notices; the schema's own notices last.
inline std::string describe(const ImportedSchema& schema) {
  std::string text;
  for (const ImportedTable& table : schema.tables) {
    text += "table " + table.name + "\n";
    for (const std::string& entry : table.entries) text += "  " + entry + "\n";
    for (const TableNotice& notice : table.notices) text += "  notice: " + notice.text + "\n";
  }
  for (const std::string& notice : schema.notices) text += "notice: " + notice + "\n";
  return text;
}

// A connection of the test's own, as the user's app would hold one.
class Connection {
 public:
  explicit Connection(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK) << path;
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void run(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << "\nin: " << sql;
    sqlite3_free(error);
  }

 private:
  sqlite3* db_ = nullptr;
};

// A fresh folder for one test, removed with everything in it at the end.
class TestFolder {
 public:
  TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-schema-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TestFolder() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tw
