#pragma once

#include <string>
#include <string_view>

#include "text/TextForms.h"

namespace tw {

// The Java forms that only the emitters use, beside the byte forms trim, upper and lower: a name
// with its first byte raised, as a class name or an accessor takes it, and the Java type of an
// SQLite type.
std::string FirstCapWord(std::string_view text);
std::string Sql2Android(std::string_view sqliteType);

// Sql2Android without the copy: the mapped word, or sqliteType itself when it maps to nothing.
std::string_view javaTypeWord(std::string_view sqliteType);

// The guard of "Define", "Create", "Model" and "Columns": a table name that is not blank.
bool hasTableName(std::string_view tableName);

}  // namespace tw
