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
