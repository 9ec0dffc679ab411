#include "emit/JavaNamesAndTypes.h"

#include <array>
#include <utility>

namespace tw {

namespace {

// The items of the type box, in their order, with the Java type word each maps to.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kJavaTypes = {{
    {"INTEGER PRIMARY KEY", "Long"},
    {"INTEGER PRIMARY KEY AUTOINCREMENT", "Long"},
    {"INTEGER", "Long"},
    {"REAL", "Double"},
    {"BLOB", "String"},
    {"TEXT", "String"},
    {"NULL", "String"},
}};

}  // namespace

std::string FirstCapWord(std::string_view text) {
  std::string result(text);
  if (!result.empty())
    result[0] = upperByte(result[0]);
  return result;
}

std::string Sql2Android(std::string_view sqliteType) {
  return std::string(javaTypeWord(sqliteType));
}

std::string_view javaTypeWord(std::string_view sqliteType) {
  for (const auto& [sqlite, java] : kJavaTypes) {
    if (sqliteType == sqlite)
      return java;
  }
  return sqliteType;
}

bool hasTableName(std::string_view tableName) {
  return !trim(tableName).empty();
}

}  // namespace tw
