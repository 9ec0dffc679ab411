#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Whether a field entry can hold the name: a table file keeps one entry a line, and the first
// "=" of an entry ends its type, so a name with a line break, a NUL byte or "=" cannot be kept.
bool fitsFieldEntry(std::string_view name);

// Why the Java or SQL that the commands write from `name` would not compile or run as it stands,
// or nothing when it is fine. `what` leads the sentence ("The column \"x\"", "The table \"t\"").
// `scratch` is an empty database in which the name is tried as a bare column name.
std::optional<std::string> nameProblem(std::string_view what, std::string_view name,
                                       sqlite3* scratch);

}  // namespace tw
