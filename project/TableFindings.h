#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "schema/SchemaFacts.h"

namespace tw {

// One thing in a table that the window would turn into Java or SQL that is wrong. An error is a
// finding that makes the code fail to compile or to run; a warning one that the code survives.
struct Finding {
  int line = 0;  // the field's line (its position in the table), or 0 for the table itself
  bool error = true;
  std::string message;
  // check's code for the kind of finding ("TW005"), which the manual page lists and which never
  // changes meaning; empty for what project reports.
  std::string_view code;
};

// The code of what the importer noticed about a table, which check reports as a warning.
inline constexpr std::string_view kImportNoticeCode = "TW100";

// Everything check reports about a table, the table's own findings first, then the fields' in
// the order of their lines. `facts`, where the table comes from a schema, is the table as SQLite
// holds it, its keys included, which the entries do not tell.
std::vector<Finding> tableFindings(std::string_view tableName,
                                   const std::vector<std::string>& entries,
                                   const TableFacts& facts = {});

// "FILE:LINE: error: TEXT [CODE]", or "FILE: warning: TEXT [CODE]" for the table itself; without
// the code where the finding has none.
std::string findingLine(const std::string& file, const Finding& finding);

}  // namespace tw
