#pragma once

#include <map>
#include <string>
#include <utility>

namespace tw {

// Each Android version ships its own SQLite: RENAME COLUMN came with SQLite 3.25 (API 30), DROP
// COLUMN with 3.35 (API 34). Below those the table is rebuilt instead.
inline constexpr int kDefaultMinSdk = 21;
inline constexpr int kRenameColumnSdk = 30;
inline constexpr int kDropColumnSdk = 34;

// The first API level whose SQLite is 3.`minor` or newer, by Android's table of the SQLite each
// API level ships (the android.database.sqlite package summary: API 21 3.8, 24 3.9, 26 3.18, 27
// 3.19, 28 3.22, 30 3.28, 31 3.32, 34 3.39); 0 when no level in it has one that new.
int sdkForSqlite(int minor);

// What the user tells the upgrade that the two schemas cannot: a drop and an add look the same as
// a rename, and only the user knows which columns may hold NULL or may go.
struct UpgradeHints {
  int minSdk = kDefaultMinSdk;
  // Per table (its name in the new schema), each renamed column: old name to new name.
  std::map<std::string, std::map<std::string, std::string>> columnRenames;
  std::map<std::string, std::string> tableRenames;  // old name to new name
  bool allowDrop = false;
  // Per table and column of the new schema, the SQL value for rows that hold NULL or no value.
  std::map<std::pair<std::string, std::string>, std::string> fills;
};

// The value as SQL writes it, from a value the user typed as SQL: a number, a string in single
// quotes, a blob, NULL. Raises tw::Failure for anything else, such as a name or a query.
std::string sqlValue(const std::string& typed);

}  // namespace tw
