#pragma once

#include "migrate/UpgradeRules.h"
#include "schema/SchemaImport.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// One thing the upgrade would do to data, or could not do: an error keeps migrate from writing
// the step.
struct UpgradeFinding {
  std::string table;
  std::string message;
  bool error = false;
  // check's code for the kind of finding, after those of a single table (TW001 to TW019); the
  // manual page lists them.
  std::string_view code;
  // What `table` names: "table", or the view, trigger or index a finding about SQL is about.
  std::string kind = "table";
};

// What the upgrade from `before` to `after` does to the rows: tables and columns dropped, types
// whose affinity changes, columns that become NOT NULL, tables rebuilt, and what --to holds that
// the minimum SDK's SQLite lacks. What migrate would refuse is an error finding. Raises
// tw::Failure only where the two schemas cannot be compared at all.
std::vector<UpgradeFinding> upgradeFindings(const ImportedSchema& before,
                                            const ImportedSchema& after, const UpgradeHints& hints);

}  // namespace tw
