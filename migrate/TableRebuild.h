#pragma once

#include "migrate/SchemaDifference.h"
#include "migrate/ScratchSchema.h"
#include "migrate/UpgradeRules.h"

#include <string>
#include <vector>

namespace tw {

// SQLite's rebuild of a table, in the order its documentation gives: the new table under the
// name `building`, the rows copied, the old table dropped, the new one renamed. `old` and `target`
// hold the two schemas. Raises tw::Failure for a column that becomes NOT NULL, without a default,
// where the hints give no value for the rows that may hold none.
std::vector<std::string> rebuildStatements(const SharedTable& table, const std::string& building,
                                           const ScratchSchema& old, const ScratchSchema& target,
                                           const UpgradeHints& hints);

// For a table altered in place, where ADD COLUMN leaves its default or NULL in every row: the
// updates that give the rows without a value the one the hints give.
std::vector<std::string> fillStatements(const SharedTable& table, const UpgradeHints& hints);

// Whether the default is none or NULL.
bool isNullDefault(const std::optional<std::string>& value);

}  // namespace tw
