#pragma once

#include "migrate/UpgradeRules.h"
#include "schema/SchemaImport.h"

#include <optional>
#include <string>
#include <vector>

namespace tw {

// A column of a table in the new schema and the old column its rows' values come from.
struct ColumnSource {
  const ColumnFacts* column;
  const ColumnFacts* from = nullptr;  // none for a new column
};

// A table that both schemas hold, under its old and its new name.
struct SharedTable {
  std::string oldName;
  std::string name;
  const TableFacts* before;
  const TableFacts* after;
  std::vector<ColumnSource> columns;               // per column of the new table
  std::vector<const ColumnFacts*> droppedColumns;  // old columns no new column takes
  std::vector<std::pair<std::string, std::string>> renamedColumns;  // old name, new name

  bool renamed() const { return oldName != name; }
  // Whether the table needs no step: the same CREATE text under the same name.
  bool unchanged() const {
    return !renamed() && renamedColumns.empty() && before->sql == after->sql;
  }
};

// What differs between two versions of one database's schema, as SQLite reads each.
struct SchemaDifference {
  std::vector<SharedTable> shared;                  // in the new schema's order
  std::vector<const SchemaStatement*> addedTables;  // in the new schema's order
  std::vector<const SchemaStatement*> droppedTables;
  // Indexes, triggers and views that go or change, and those that come or change.
  std::vector<const SchemaStatement*> droppedObjects;
  std::vector<const SchemaStatement*> addedObjects;
};

// The difference, with the renames the hints name. Raises tw::Failure when the schemas share no
// table, when a hint names a table or column that is not there, and when a table or column would
// be dropped without hints.allowDrop.
SchemaDifference schemaDifference(const ImportedSchema& before, const ImportedSchema& after,
                                  const UpgradeHints& hints);

}  // namespace tw
