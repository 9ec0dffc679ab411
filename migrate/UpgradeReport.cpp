#include "migrate/UpgradeReport.h"

#include "migrate/SchemaDifference.h"
#include "migrate/ScratchSchema.h"
#include "migrate/UpgradePlan.h"
#include "model/Failure.h"
#include "schema/FieldTypes.h"

namespace tw {
namespace {

std::string affinity(const std::string& declaredType) {
  const FieldType type = fieldTypeFor(declaredType);
  return type.fromNumeric ? "NUMERIC" : type.item;
}

// SQL of --to that the minimum SDK's SQLite does not run: generated columns came with SQLite 3.31
// (API 31), STRICT tables with 3.37 (API 34).
void addNewerSql(std::vector<UpgradeFinding>& findings, const ImportedSchema& after, int minSdk) {
  const ScratchSchema schema(after.statements);
  for (const ImportedTable& table : after.tables) {
    for (const ColumnFacts& column : table.facts.columns)
      if (column.generated && minSdk < 31)
        findings.push_back({table.name,
                            "the generated column '" + column.name +
                                "' needs API 31 (SQLite 3.31); --min-sdk is " +
                                std::to_string(minSdk),
                            true, "TW022"});
    const auto strict = sqlite::prepare(
        schema.db(), "SELECT strict FROM pragma_table_list(?1) WHERE schema = 'main'");
    sqlite3_bind_text(strict.get(), 1, table.name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite::step(strict.get()) && sqlite3_column_int(strict.get(), 0) != 0 && minSdk < 34)
      findings.push_back(
          {table.name,
           "a STRICT table needs API 34 (SQLite 3.37); --min-sdk is " + std::to_string(minSdk),
           true, "TW023"});
  }
}

void addColumnChanges(std::vector<UpgradeFinding>& findings, const SchemaDifference& difference,
                      const UpgradeHints& hints) {
  for (const SharedTable& table : difference.shared)
    for (const ColumnSource& column : table.columns) {
      if (!column.from)
        continue;
      const std::string name = column.column->name;
      const std::string was = affinity(column.from->declaredType);
      const std::string now = affinity(column.column->declaredType);
      if (was != now)
        findings.push_back({table.name,
                            "column '" + name + "' goes from " + was + " to " + now +
                                " affinity: its values are stored as " + now +
                                " where they convert",
                            false, "TW020"});
      const bool filled = hints.fills.count({table.name, name}) != 0;
      const bool defaulted = column.column->defaultValue.has_value();
      // Without either, the plan refuses the column, and says so.
      if (column.column->notNull && !column.from->notNull && (filled || defaulted)) {
        findings.push_back({table.name,
                            "column '" + name +
                                "' becomes NOT NULL: rows that hold NULL there get " +
                                (filled ? "the --fill value" : "its default"),
                            false, "TW021"});
      }
    }
}

}  // namespace

std::vector<UpgradeFinding> upgradeFindings(const ImportedSchema& before,
                                            const ImportedSchema& after,
                                            const UpgradeHints& hints) {
  std::vector<UpgradeFinding> findings;
  UpgradeHints listing = hints;
  listing.allowDrop = true;  // to name every drop, not stop at the first
  const SchemaDifference difference = schemaDifference(before, after, listing);
  addColumnChanges(findings, difference, hints);
  addNewerSql(findings, after, hints.minSdk);
  for (const SchemaStatement* table : difference.droppedTables)
    findings.push_back(
        {table->name, "is dropped, with every row in it", !hints.allowDrop, "TW024"});
  for (const SharedTable& table : difference.shared)
    for (const ColumnFacts* column : table.droppedColumns)
      findings.push_back({table.name, "column '" + column->name + "' is dropped, with its values",
                          !hints.allowDrop, "TW025"});
  try {
    for (const Rebuild& rebuild : planUpgrade(before, after, listing).rebuilds)
      findings.push_back({rebuild.table, "is rebuilt: " + rebuild.reason, false, "TW026"});
  } catch (const Failure& failure) {
    findings.push_back({"", failure.what(), true, "TW027"});
  }
  return findings;
}

}  // namespace tw
