#include "migrate/TableRebuild.h"

#include "migrate/SqlForms.h"
#include "model/Failure.h"

#include <algorithm>
#include <optional>

namespace tw {
namespace {

bool hasAutoincrement(const ScratchSchema& schema, const std::string& table,
                      const TableFacts& facts) {
  if (!facts.keyIsRowid)
    return false;
  const auto key = std::find_if(facts.columns.begin(), facts.columns.end(),
                                [](const ColumnFacts& column) { return column.keyPart == 1; });
  int autoincrement = 0;
  return sqlite3_table_column_metadata(schema.db(), "main", table.c_str(), key->name.c_str(),
                                       nullptr, nullptr, nullptr, nullptr,
                                       &autoincrement) == SQLITE_OK &&
         autoincrement != 0;
}

std::optional<std::string> fillOf(const UpgradeHints& hints, const std::string& table,
                                  const std::string& column) {
  for (const auto& [at, value] : hints.fills)
    if (sameName(at.first, table) && sameName(at.second, column))
      return value;
  return std::nullopt;
}

[[noreturn]] void failNoValue(const std::string& table, const std::string& column,
                              const std::string& why) {
  throw Failure("The column '" + table + "." + column + "' " + why + "; give --fill " + table +
                "." + column + "=VALUE for the rows that have none");
}

// The value a column of the rebuilt table takes from the old row, or none to let its default
// or NULL fill it. Qualified by the table, a name can never be read as text.
std::optional<std::string> valueOf(const SharedTable& table, const ColumnSource& column,
                                   const UpgradeHints& hints) {
  const ColumnFacts& facts = *column.column;
  const std::optional<std::string> fill = fillOf(hints, table.name, facts.name);
  const bool rowidAlias = table.after->keyIsRowid && facts.keyPart == 1;
  if (column.from) {
    const std::string value = quoted(table.name) + "." + quoted(column.from->name);
    const bool mayHoldNull = !column.from->notNull &&
                             !(table.before->keyIsRowid && column.from->keyPart == 1) &&
                             !(table.before->withoutRowid && column.from->keyPart > 0);
    if (fill)
      return "coalesce(" + value + ", " + *fill + ")";
    if (facts.notNull && mayHoldNull && !rowidAlias) {
      if (isNullDefault(facts.defaultValue))
        failNoValue(table.name, facts.name,
                    "becomes NOT NULL without a default, and rows may hold NULL there");
      return "coalesce(" + value + ", " + *facts.defaultValue + ")";
    }
    return value;
  }
  if (fill)
    return fill;
  if (facts.notNull && isNullDefault(facts.defaultValue) && !rowidAlias && !facts.generated)
    failNoValue(table.name, facts.name, "is new, NOT NULL and without a default");
  return std::nullopt;
}

}  // namespace

bool isNullDefault(const std::optional<std::string>& value) {
  return !value || upper(*value) == "NULL";
}

std::vector<std::string> rebuildStatements(const SharedTable& table, const std::string& building,
                                           const ScratchSchema& old, const ScratchSchema& target,
                                           const UpgradeHints& hints) {
  const std::string& name = table.name;
  ScratchSchema shaping;
  shaping.run("PRAGMA legacy_alter_table = ON");  // only the table's own name changes
  shaping.run(table.after->sql);
  shaping.run(renameTable(name, building));

  std::string into;
  std::string from;
  const auto copy = [&](const std::string& column, const std::string& value) {
    into += (into.empty() ? "" : ", ") + column;
    from += (from.empty() ? "" : ", ") + value;
  };
  const bool keyCopied =
      std::any_of(table.columns.begin(), table.columns.end(), [&](const ColumnSource& c) {
        return c.from && c.column->keyPart == 1 && table.after->keyIsRowid;
      });
  const bool rowidNamed = std::any_of(
      table.after->columns.begin(), table.after->columns.end(), [](const ColumnFacts& c) {
        return sameName(c.name, "rowid") || sameName(c.name, "oid") || sameName(c.name, "_rowid_");
      });
  // Rows keep their rowid, which an app may hold on to, as they keep every other value.
  if (!table.before->withoutRowid && !table.after->withoutRowid && !keyCopied && !rowidNamed)
    copy("rowid", quoted(name) + ".rowid");
  for (const ColumnSource& column : table.columns)
    if (const std::optional<std::string> value = valueOf(table, column, hints))
      copy(quoted(column.column->name), *value);

  std::vector<std::string> statements = {shaping.sqlOf(building)};
  if (!into.empty())
    statements.push_back("INSERT INTO " + quoted(building) + " (" + into + ") SELECT " + from +
                         " FROM " + quoted(name));
  if (hasAutoincrement(old, table.oldName, *table.before) &&
      hasAutoincrement(target, name, *table.after)) {
    // AUTOINCREMENT promises never to give a deleted row's id again: the new table takes the
    // old one's count.
    statements.push_back("DELETE FROM sqlite_sequence WHERE name = " + literal(building));
    statements.push_back("UPDATE sqlite_sequence SET name = " + literal(building) +
                         " WHERE name = " + literal(name));
  }
  statements.push_back("DROP TABLE " + quoted(name));
  statements.push_back(renameTable(building, name));
  return statements;
}

std::vector<std::string> fillStatements(const SharedTable& table, const UpgradeHints& hints) {
  std::vector<std::string> updates;
  for (const ColumnSource& column : table.columns) {
    const std::string& name = column.column->name;
    if (const auto fill = fillOf(hints, table.name, name))
      updates.push_back("UPDATE " + quoted(table.name) + " SET " + quoted(name) + " = " + *fill +
                        " WHERE " + quoted(name) + " IS NULL");
  }
  return updates;
}

}  // namespace tw
