#pragma once

#include <string>
#include <string_view>

namespace tw {

// The name forms every emitter builds its lines from. Texts are bytes: only the ASCII letters
// change case, and only bytes 0 to 32 are trimmed.
std::string trim(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::string FirstCapWord(std::string_view text);
std::string Sql2Android(std::string_view sqliteType);

// Sql2Android without the copy: the mapped word, or sqliteType itself when it maps to nothing.
std::string_view javaTypeWord(std::string_view sqliteType);

// The guard of "Define", "Create", "Model" and "Columns": a table name that is not blank.
bool hasTableName(std::string_view tableName);

}  // namespace tw
