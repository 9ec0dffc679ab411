#include "text/TextForms.h"

namespace tw {

namespace {

// Blanks and every control character count as trimmable; bytes from 127 up never do.
bool isTrimmed(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

char lowerByte(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

char upperByte(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && isTrimmed(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && isTrimmed(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperByte(c);
  return result;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerByte(c);
  return result;
}

std::string doubleQuoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string singleQuoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace tw
