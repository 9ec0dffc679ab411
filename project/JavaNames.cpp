#include "project/JavaNames.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::array<std::string_view, 54> kReserved = {
    "abstract", "assert", "boolean",    "break",     "byte",       "case",      "catch",
    "char",     "class",  "const",      "continue",  "default",    "do",        "double",
    "else",     "enum",   "extends",    "final",     "finally",    "float",     "for",
    "goto",     "if",     "implements", "import",    "instanceof", "int",       "interface",
    "long",     "native", "new",        "package",   "private",    "protected", "public",
    "return",   "short",  "static",     "strictfp",  "super",      "switch",    "synchronized",
    "this",     "throw",  "throws",     "transient", "try",        "void",      "volatile",
    "while",    "true",   "false",      "null",      "_"};

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool isJavaKeyword(std::string_view word) {
  return std::find(kReserved.begin(), kReserved.end(), word) != kReserved.end();
}

bool isJavaIdentifier(std::string_view word) {
  if (word.empty() || isDigit(word[0]) || isJavaKeyword(word))
    return false;
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return isLetter(c) || isDigit(c) || c == '$'; });
}

bool isPlainName(std::string_view word) {
  return !word.empty() && isLetter(word[0]) &&
         std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

}  // namespace tw
