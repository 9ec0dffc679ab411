#include "schema/NameChecks.h"

#include "text/TextForms.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

// Java's keywords and literals; the emitters write a field's member as lower(name).
constexpr std::array<std::string_view, 54> kJavaReserved = {
    "_",       "abstract",  "assert",       "boolean",  "break",      "byte",    "case",
    "catch",   "char",      "class",        "const",    "continue",   "default", "do",
    "double",  "else",      "enum",         "extends",  "false",      "final",   "finally",
    "float",   "for",       "goto",         "if",       "implements", "import",  "instanceof",
    "int",     "interface", "long",         "native",   "new",        "null",    "package",
    "private", "protected", "public",       "return",   "short",      "static",  "strictfp",
    "super",   "switch",    "synchronized", "this",     "throw",      "throws",  "transient",
    "true",    "try",       "void",         "volatile", "while"};

bool isAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool isJavaKeyword(std::string_view word) {
  return std::find(kJavaReserved.begin(), kJavaReserved.end(), word) != kJavaReserved.end();
}

bool isSqliteKeyword(std::string_view word) {
  return sqlite3_keyword_check(word.data(), static_cast<int>(word.size())) != 0;
}

bool isJavaIdentifier(std::string_view name) {
  if (name.empty())
    return false;
  const auto part = [](unsigned char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c >= 0x80;
  };
  if (name.front() >= '0' && name.front() <= '9')
    return false;
  return std::all_of(name.begin(), name.end(), part);
}

bool fitsFieldEntry(std::string_view name) {
  return name.find_first_of(std::string_view("\r\n\0=", 4)) == std::string_view::npos;
}

sqlite3* ScratchDatabase::get() {
  if (!db_)
    db_ = sqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  return db_.get();
}

std::optional<std::string> nameProblem(std::string_view what, std::string_view name,
                                       ScratchDatabase& scratch) {
  const std::string fails =
      "; the CREATE TABLE written for it fails until it is renamed or quoted.";
  if (!isJavaIdentifier(name))
    return std::string(what) +
           " is not a Java name; the Java written for it does not compile until it is renamed.";
  const std::string member = lower(name);
  if (isJavaKeyword(member))
    return std::string(what) + " is a Java keyword in lower case (" + member +
           "); the Java written for it does not compile until it is renamed.";
  if (name.front() == '$')
    return std::string(what) + " begins with \"$\", which SQL reads as a parameter" + fails;
  if (!isSqliteKeyword(name))
    return std::nullopt;
  // Many of SQLite's keywords still serve as bare names (key, action, ...): only a trial tells.
  // The name is a Java identifier by now, so it cannot close the statement or add to it.
  const std::string trial = "CREATE TABLE t(" + std::string(name) + " TEXT)";
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v2(scratch.get(), trial.c_str(), -1, &statement, nullptr);
  sqlite3_finalize(statement);
  if (code != SQLITE_OK)
    return std::string(what) + " is an SQL keyword" + fails;
  return std::nullopt;
}

}  // namespace tw
