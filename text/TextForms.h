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

}  // namespace tw
