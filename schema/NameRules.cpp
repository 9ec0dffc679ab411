#include "schema/NameRules.h"

#include "emit/JavaNameRules.h"
#include "text/TextForms.h"

#include <sqlite3.h>

namespace tw {

std::vector<NameProblem> nameProblems(std::string_view name, NamePlace place, SqliteProbe& probe) {
  std::vector<NameProblem> problems;
  if (!isJavaIdentifier(name))
    problems.push_back(NameProblem::NotJavaIdentifier);
  else if (isJavaKeyword(lower(name)))
    problems.push_back(NameProblem::JavaKeyword);
  if (!name.empty() && name.front() == '$')
    problems.push_back(NameProblem::ParameterSign);
  if (isSqliteKeyword(name)) {
    // Many of SQLite's keywords still serve as bare names (key, action, ...): only a trial
    // tells. A keyword is letters alone, so it cannot close the statement or add to it.
    const std::string bare(name);
    const std::string trial = place == NamePlace::Table ? "CREATE TABLE " + bare + " (c)"
                                                        : "CREATE TABLE t (" + bare + " TEXT)";
    problems.push_back(probe.tryCreate(trial) ? NameProblem::SqliteRefusesBare
                                              : NameProblem::SqliteKeyword);
  }
  return problems;
}

bool isSqliteKeyword(std::string_view word) {
  return sqlite3_keyword_check(word.data(), static_cast<int>(word.size())) != 0;
}

bool fitsFieldEntry(std::string_view name) {
  return name.find_first_of(std::string_view("\r\n\0=", 4)) == std::string_view::npos;
}

}  // namespace tw
