#include "project/JavaNames.h"

#include "emit/JavaNameRules.h"
#include "schema/NameRules.h"
#include "text/TextForms.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tw {

namespace {

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isUpperCase(char c) {
  return c >= 'A' && c <= 'Z';
}

char lowerByte(char c) {
  return isUpperCase(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The words of a name, each in the letter case it is written with, but a word all in capitals
// (an abbreviation, or a name written in capitals) in lower case.
std::vector<std::string> wordsOf(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  auto finish = [&] {
    if (word.empty())
      return;
    if (std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      word = lower(word);
    words.push_back(std::move(word));
    word.clear();
  };
  for (char c : name) {
    if (isLetter(c) || isDigit(c))
      word += c;
    else
      finish();
  }
  finish();
  return words;
}

std::string joined(const std::vector<std::string>& words, bool firstCapital) {
  std::string name;
  for (const std::string& word : words) {
    const bool capital = firstCapital || !name.empty();
    name += capital ? upperByte(word[0]) : lowerByte(word[0]);
    name += word.substr(1);
  }
  if (!name.empty() && isDigit(name[0]))
    name = "_" + name;
  return name;
}

}  // namespace

std::string memberName(std::string_view sqlName) {
  std::string name = joined(wordsOf(sqlName), false);
  if (isJavaKeyword(name))
    name += "_";
  return name;
}

std::string className(std::string_view sqlName) {
  return joined(wordsOf(sqlName), true);
}

std::string constantName(std::string_view javaName) {
  std::string name;
  for (std::size_t i = 0; i < javaName.size(); ++i) {
    const char c = javaName[i];
    const bool wordStarts =
        i > 0 && isUpperCase(c) && !isUpperCase(javaName[i - 1]) && javaName[i - 1] != '_';
    if (wordStarts)
      name += '_';
    name += upperByte(c);
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

std::string javaLiteral(std::string_view text) {
  std::string literal = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (byte < 32 || byte == 127) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

std::string sqlForm(std::string_view name) {
  const bool plain = !name.empty() && (isLetter(name[0]) || name[0] == '_') &&
                     std::all_of(name.begin(), name.end(),
                                 [](char c) { return isLetter(c) || isDigit(c) || c == '_'; });
  if (plain && !isSqliteKeyword(name))
    return std::string(name);
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace tw
