#include "emit/TextForms.h"

#include <array>
#include <utility>

namespace tw {

namespace {

// Blanks and every control character count as trimmable; bytes from 127 up never do.
bool isTrimmed(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

char upperByte(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lowerByte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The items of the type box, in their order, with the Java type word each maps to.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kJavaTypes = {{
    {"INTEGER PRIMARY KEY", "Long"},
    {"INTEGER PRIMARY KEY AUTOINCREMENT", "Long"},
    {"INTEGER", "Long"},
    {"REAL", "Real"},
    {"BLOB", "String"},
    {"TEXT", "String"},
    {"NULL", "String"},
}};

}  // namespace

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isTrimmed(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && isTrimmed(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperByte(c);
  return result;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerByte(c);
  return result;
}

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
