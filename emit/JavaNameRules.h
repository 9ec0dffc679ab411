#pragma once

#include <string_view>

namespace tw {

// Java's keywords and its literals true, false and null, which no name may be.
bool isJavaKeyword(std::string_view word);

// A Java identifier, a keyword aside: a letter, "_" or "$" first, then also digits. Java takes
// letters of any script; bytes from 0x80 on are the UTF-8 of such letters.
bool isJavaIdentifier(std::string_view name);

}  // namespace tw
