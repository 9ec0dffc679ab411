#pragma once

#include "migrate/UpgradePlan.h"
#include "schema/SchemaImport.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// A table's rows before and after the step; none before for a new table, none after for a
// dropped one.
struct TableCount {
  std::string table;
  std::optional<long long> before;
  std::optional<long long> after;
};

// Runs the step on a copy of the database (VACUUM INTO a temporary file, removed afterwards; the
// database itself is never opened for writing) as onUpgrade would, and counts every table's rows
// before and after it. The database must hold the schema `before`. Raises tw::Failure naming
// what its rows would hit: the statement SQLite refuses with its message (a NOT NULL, UNIQUE or
// CHECK constraint, a value a key cannot take), or the rows that refer to no row once it ran.
std::vector<TableCount> rehearseUpgrade(const std::string& database, const ImportedSchema& before,
                                        const UpgradeStep& step,
                                        const std::map<std::string, std::string>& tableRenames);

}  // namespace tw
