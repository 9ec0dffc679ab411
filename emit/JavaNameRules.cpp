#include "emit/JavaNameRules.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

// Java's keywords and literals; the emitters write a field's member as lower(name).
constexpr std::array<std::string_view, 54> kJavaReserved = {
    "_",       "abstract",  "assert",       "boolean",  "break",      "byte",    "case",
    "catch",   "char",      "class",        "const",    "continue",   "default", "do",
    "double",  "else",      "enum",         "extends",  "false",      "final",   "finally",
    "float",   "for",       "goto",         "if",       "implements", "import",  "instanceof",
    "int",     "interface", "long",         "native",   "new",        "null",    "package",
    "private", "protected", "public",       "return",   "short",      "static",  "strictfp",
    "super",   "switch",    "synchronized", "this",     "throw",      "throws",  "transient",
    "true",    "try",       "void",         "volatile", "while"};

bool isAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool isJavaKeyword(std::string_view word) {
  return std::find(kJavaReserved.begin(), kJavaReserved.end(), word) != kJavaReserved.end();
}

bool isJavaIdentifier(std::string_view name) {
  if (name.empty())
    return false;
  const auto part = [](unsigned char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c >= 0x80;
  };
  if (name.front() >= '0' && name.front() <= '9')
    return false;
  return std::all_of(name.begin(), name.end(), part);
}

}  // namespace tw
