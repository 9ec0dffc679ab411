#pragma once

#include "schema/Sqlite.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Java's keywords and its literals true, false and null, which no name may be.
bool isJavaKeyword(std::string_view word);

// Whether SQLite reserves the word: the C API's own list, compared as SQLite compares it.
bool isSqliteKeyword(std::string_view word);

// A Java identifier, a keyword aside: a letter, "_" or "$" first, then also digits. Java takes
// letters of any script; bytes from 0x80 on are the UTF-8 of such letters.
bool isJavaIdentifier(std::string_view name);

// Whether a field entry can hold the name: a table file keeps one entry a line, and the first
// "=" of an entry ends its type, so a name with a line break, a NUL byte or "=" cannot be kept.
bool fitsFieldEntry(std::string_view name);

// An empty database, opened when a name first needs a trial in it.
class ScratchDatabase {
 public:
  sqlite3* get();

 private:
  sqlite::Database db_;
};

// Why the Java or SQL that the commands write from `name` would not compile or run as it stands,
// or nothing when it is fine. `what` leads the sentence ("The column \"x\"", "The table \"t\"").
std::optional<std::string> nameProblem(std::string_view what, std::string_view name,
                                       ScratchDatabase& scratch);

}  // namespace tw
