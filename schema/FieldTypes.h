#pragma once

#include <string>
#include <string_view>

namespace tw {

// The item of the type box that a column's declared type maps to, by SQLite's type-affinity
// rules: INTEGER, TEXT, BLOB (also for no declared type) or REAL. A NUMERIC-affinity type has no
// item of its own and takes the nearest one: INTEGER for a boolean, TEXT for a date or a time
// (SQLite's date functions read and write ISO-8601 text), REAL for every other number.
struct FieldType {
  std::string item;
  bool fromNumeric = false;  // the column has NUMERIC affinity and was mapped by the rule above
};
FieldType fieldTypeFor(std::string_view declaredType);

}  // namespace tw
