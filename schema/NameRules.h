#pragma once

#include "schema/SqliteProbe.h"

#include <string_view>
#include <vector>

namespace tw {

// Where a name stands in the CREATE TABLE statement that the commands write: SQLite's grammar
// takes a few keywords bare as a column but not as a table (`if`).
enum class NamePlace { Table, Column };

// What keeps a name from serving as it stands in the Java and the SQL that the commands write
// from it. Each front end words these its own way.
enum class NameProblem {
  NotJavaIdentifier,  // the Java written from it does not compile
  JavaKeyword,        // in lower case, as the emitters write a member
  ParameterSign,      // "$" first, which SQL reads as a parameter
  SqliteKeyword,      // reserved by SQLite, yet taken bare where it stands
  SqliteRefusesBare,  // reserved by SQLite, and refused bare where it stands
};

// The problems of `name`, in the order of the enumeration; none when it is fine.
std::vector<NameProblem> nameProblems(std::string_view name, NamePlace place, SqliteProbe& probe);

// Whether SQLite reserves the word: the C API's own list, compared as SQLite compares it.
bool isSqliteKeyword(std::string_view word);

// Whether a field entry can hold the name: a table file keeps one entry a line, and the first
// "=" of an entry ends its type, so a name with a line break, a NUL byte or "=" cannot be kept.
bool fitsFieldEntry(std::string_view name);

}  // namespace tw
