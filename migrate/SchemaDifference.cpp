#include "migrate/SchemaDifference.h"

#include "migrate/ScratchSchema.h"
#include "model/Failure.h"

#include <algorithm>

namespace tw {
namespace {

const ImportedTable* findTable(const ImportedSchema& schema, const std::string& name) {
  for (const ImportedTable& table : schema.tables)
    if (sameName(table.name, name))
      return &table;
  return nullptr;
}

const ColumnFacts* findColumn(const TableFacts& table, const std::string& name) {
  for (const ColumnFacts& column : table.columns)
    if (sameName(column.name, name))
      return &column;
  return nullptr;
}

const SchemaStatement* findStatement(const ImportedSchema& schema, const SchemaStatement& like) {
  for (const SchemaStatement& statement : schema.statements)
    if (statement.type == like.type && sameName(statement.name, like.name))
      return &statement;
  return nullptr;
}

// The table's name in the other schema: renamed by a hint, or else its own.
std::string renamedTable(const UpgradeHints& hints, const std::string& name, bool forward) {
  for (const auto& [from, to] : hints.tableRenames)
    if (sameName(forward ? from : to, name))
      return forward ? to : from;
  return name;
}

void checkTableRenames(const ImportedSchema& before, const ImportedSchema& after,
                       const UpgradeHints& hints) {
  for (const auto& [from, to] : hints.tableRenames) {
    if (!findTable(before, from))
      throw Failure("--rename-table " + from + "=" + to + ": --from has no table '" + from + "'");
    if (!findTable(after, to))
      throw Failure("--rename-table " + from + "=" + to + ": --to has no table '" + to + "'");
    if (findTable(before, to))
      throw Failure("--rename-table " + from + "=" + to + ": --from already has a table '" + to +
                    "'");
  }
}

// The renames of one table's columns, checked against both versions of it.
std::vector<std::pair<std::string, std::string>> columnRenames(const UpgradeHints& hints,
                                                               const ImportedTable& before,
                                                               const ImportedTable& after) {
  std::vector<std::pair<std::string, std::string>> renames;
  for (const auto& [table, columns] : hints.columnRenames) {
    if (!sameName(table, after.name) && !sameName(table, before.name))
      continue;
    for (const auto& [from, to] : columns) {
      const std::string hint = "--rename " + table + "." + from + "=" + to;
      const ColumnFacts* old = findColumn(before.facts, from);
      if (!old)
        throw Failure(hint + ": table '" + before.name + "' of --from has no column '" + from +
                      "'");
      const ColumnFacts* renamed = findColumn(after.facts, to);
      if (!renamed)
        throw Failure(hint + ": table '" + after.name + "' of --to has no column '" + to + "'");
      if (findColumn(before.facts, to) && !sameName(from, to))
        throw Failure(hint + ": table '" + before.name + "' of --from already has a column '" + to +
                      "'");
      renames.emplace_back(old->name, renamed->name);
    }
  }
  return renames;
}

void checkHintedTablesExist(const ImportedSchema& after, const UpgradeHints& hints) {
  for (const auto& [table, columns] : hints.columnRenames)
    if (!findTable(after, renamedTable(hints, table, true)))
      throw Failure("--rename " + table + "." + columns.begin()->first + "=" +
                    columns.begin()->second + ": --to has no table '" + table + "'");
  for (const auto& [column, value] : hints.fills) {
    const ImportedTable* table = findTable(after, column.first);
    if (!table || !findColumn(table->facts, column.second))
      throw Failure("--fill " + column.first + "." + column.second + "=" + value +
                    ": --to has no such column");
  }
}

SharedTable sharedTable(const ImportedTable& before, const ImportedTable& after,
                        const UpgradeHints& hints) {
  SharedTable table{before.name, after.name, &before.facts, &after.facts, {}, {}, {}};
  table.renamedColumns = columnRenames(hints, before, after);
  for (const ColumnFacts& column : after.facts.columns) {
    // A column renamed away leaves its name to a new column; one renamed here takes its values.
    std::optional<std::string> source = column.name;
    for (const auto& [from, to] : table.renamedColumns)
      if (sameName(from, column.name))
        source.reset();
    for (const auto& [from, to] : table.renamedColumns)
      if (sameName(to, column.name))
        source = from;
    const ColumnFacts* from = source ? findColumn(before.facts, *source) : nullptr;
    // Generated values are SQLite's to compute: they are never copied, nor copied from.
    if (column.generated || (from && from->generated))
      from = nullptr;
    table.columns.push_back({&column, from});
  }
  for (const ColumnFacts& column : before.facts.columns) {
    const bool taken = std::any_of(table.columns.begin(), table.columns.end(),
                                   [&](const ColumnSource& c) { return c.from == &column; });
    if (!taken && !column.generated)
      table.droppedColumns.push_back(&column);
  }
  return table;
}

std::string names(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& name : list) out += (out.empty() ? "'" : ", '") + name + "'";
  return out;
}

}  // namespace

SchemaDifference schemaDifference(const ImportedSchema& before, const ImportedSchema& after,
                                  const UpgradeHints& hints) {
  checkTableRenames(before, after, hints);
  checkHintedTablesExist(after, hints);
  SchemaDifference difference;
  for (const SchemaStatement& statement : after.statements) {
    if (statement.type != "table")
      continue;
    const ImportedTable* now = findTable(after, statement.name);
    const ImportedTable* old = findTable(before, renamedTable(hints, statement.name, false));
    const SchemaStatement* was = findStatement(before, statement);
    if (now && old)
      difference.shared.push_back(sharedTable(*old, *now, hints));
    else if (!was)
      difference.addedTables.push_back(&statement);
    else if (now || was->sql != statement.sql)  // a virtual table in one schema or changed
      throw Failure("Table '" + statement.name +
                    "' is a virtual table that changes: its rows cannot be carried over");
  }
  if (difference.shared.empty())
    throw Failure(
        "--from and --to share no table: they are not two versions of one database's schema");

  std::vector<std::string> droppedTables;
  for (const SchemaStatement& statement : before.statements) {
    if (statement.type != "table" || findTable(after, renamedTable(hints, statement.name, true)) ||
        findStatement(after, statement))
      continue;
    difference.droppedTables.push_back(&statement);
    droppedTables.push_back(statement.name);
  }
  std::vector<std::string> droppedColumns;
  for (const SharedTable& table : difference.shared)
    for (const ColumnFacts* column : table.droppedColumns)
      droppedColumns.push_back(table.oldName + "." + column->name);
  if (!hints.allowDrop && !droppedTables.empty())
    throw Failure("--to drops the table" + std::string(droppedTables.size() > 1 ? "s " : " ") +
                  names(droppedTables) +
                  " and every row in it; give --allow-drop to drop it, or --rename-table OLD=NEW "
                  "if it was renamed");
  if (!hints.allowDrop && !droppedColumns.empty())
    throw Failure("--to drops the column" + std::string(droppedColumns.size() > 1 ? "s " : " ") +
                  names(droppedColumns) +
                  " and its values; give --allow-drop to drop it, or --rename TABLE.OLD=NEW if it "
                  "was renamed");

  for (const SchemaStatement& statement : before.statements) {
    const SchemaStatement* now = findStatement(after, statement);
    if (statement.type != "table" && (!now || now->sql != statement.sql))
      difference.droppedObjects.push_back(&statement);
  }
  for (const SchemaStatement& statement : after.statements) {
    const SchemaStatement* old = findStatement(before, statement);
    if (statement.type != "table" && (!old || old->sql != statement.sql))
      difference.addedObjects.push_back(&statement);
  }
  return difference;
}

}  // namespace tw
