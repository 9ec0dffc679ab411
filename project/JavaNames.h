#pragma once

#include <string>
#include <string_view>

namespace tw {

// Java's reserved words and its literals true, false and null: none of them can name a member,
// a parameter or an object.
bool isJavaKeyword(std::string_view word);

// An ASCII letter, "_" or "$" first, then also digits; "_" alone is reserved. Bytes above 127
// are refused: their meaning depends on the code page the text was typed in.
bool isJavaIdentifier(std::string_view word);

// A word that Java and SQLite both take as a name as it stands: an ASCII letter or "_" first,
// then letters, digits and "_".
bool isPlainName(std::string_view word);

}  // namespace tw
