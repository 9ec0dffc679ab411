#pragma once

#include "migrate/SchemaDifference.h"
#include "migrate/UpgradeRules.h"
#include "schema/SchemaImport.h"

#include <string>
#include <vector>

namespace tw {

// Statements of a step that serve one purpose, with the sentence that says which.
struct StepGroup {
  std::string comment;
  std::vector<std::string> statements;
};

// A table the step rebuilds, and why: for check's report.
struct Rebuild {
  std::string table;
  std::string reason;
};

// One upgrade step: the statements that take a database from one version of the schema to the
// next, in the order they run inside onUpgrade's transaction.
struct UpgradeStep {
  std::vector<StepGroup> groups;
  // Whether the step drops or rebuilds a table: it then needs foreign keys off, so that no drop
  // deletes child rows by cascade, and checks every foreign key once it is done.
  bool rebuildsTables = false;
  std::vector<Rebuild> rebuilds;
};

// The step from `before` to `after`, by SQLite's rules for ALTER TABLE: ADD COLUMN where it can
// carry the change, RENAME and DROP COLUMN where the minimum SDK's SQLite has them, and otherwise
// the rebuild of the table in SQLite's documented order. The step is run on a private copy of the
// old schema and must yield the new one. Raises tw::Failure for what the schemas or hints leave
// open: see schemaDifference, and a column that becomes NOT NULL without a value for its rows.
UpgradeStep planUpgrade(const ImportedSchema& before, const ImportedSchema& after,
                        const UpgradeHints& hints);

}  // namespace tw
