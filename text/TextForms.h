#pragma once

#include <string>
#include <string_view>

namespace tw {

// The byte forms that table files and emitters alike build names from. Texts are bytes: only
// the ASCII letters change case, and only bytes 0 to 32 are trimmed.
std::string trim(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

// One byte in upper case: an ASCII letter changes, every other byte stays.
char upperByte(char c);

// A name or a path as messages name it, between double quotes (the window's and the importer's)
// or single quotes (check's and project's), as it is: a message is read, not parsed.
std::string doubleQuoted(std::string_view text);
std::string singleQuoted(std::string_view text);

}  // namespace tw
