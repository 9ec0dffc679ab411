#include "migrate/UpgradePlan.h"

#include "migrate/ScratchSchema.h"
#include "migrate/SqlForms.h"
#include "migrate/TableRebuild.h"
#include "model/Failure.h"
#include "text/TextForms.h"

#include <algorithm>
#include <optional>
#include <set>

namespace tw {
namespace {

// How a shared table reaches its new form: ALTER TABLE statements in place, or the rebuild.
struct TablePath {
  bool rebuild = false;
  std::string reason;  // why it is rebuilt
  std::vector<std::string> alterations;
};

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// What SQLite took out of a CREATE TABLE text when it dropped a column: the column's definition,
// without the comma and blanks around it.
std::string droppedDefinition(const std::string& with, const std::string& without) {
  std::size_t head = 0;
  while (head < without.size() && with[head] == without[head]) ++head;
  std::size_t tail = 0;
  while (tail < without.size() - head &&
         with[with.size() - 1 - tail] == without[without.size() - 1 - tail])
    ++tail;
  std::string removed = with.substr(head, with.size() - head - tail);
  std::size_t first = 0;
  while (first < removed.size() && (removed[first] == ',' || isBlank(removed[first]))) ++first;
  std::size_t last = removed.size();
  while (last > first && (removed[last - 1] == ',' || isBlank(removed[last - 1]))) --last;
  return removed.substr(first, last - first);
}

bool isForeignKeyColumn(const ScratchSchema& schema, const std::string& table,
                        const std::string& column) {
  const auto keys = sqlite::prepare(schema.db(),
                                    "SELECT 1 FROM pragma_foreign_key_list(?1) WHERE \"from\" = ?2 "
                                    "COLLATE NOCASE");
  sqlite3_bind_text(keys.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(keys.get(), 2, column.c_str(), -1, SQLITE_TRANSIENT);
  return sqlite::step(keys.get());
}

bool sameFacts(const ColumnFacts& a, const ColumnFacts& b) {
  return a.declaredType == b.declaredType && a.notNull == b.notNull &&
         a.defaultValue == b.defaultValue && a.keyPart == b.keyPart && a.generated == b.generated;
}

// Why a new column cannot come by ADD COLUMN, by SQLite's rules for it; empty when it can.
std::string whyNotAdded(const ColumnFacts& column, bool references) {
  if (column.keyPart > 0)
    return "it is part of the primary key";
  if (column.notNull && isNullDefault(column.defaultValue))
    return "it is NOT NULL without a default";
  if (references && !isNullDefault(column.defaultValue))
    return "it references another table and has a default";
  return {};
}

class Planner {
 public:
  Planner(const ImportedSchema& before, const ImportedSchema& after, const UpgradeHints& hints)
      : before_(before),
        after_(after),
        hints_(hints),
        difference_(schemaDifference(before, after, hints)),
        old_(before.statements),
        target_(after.statements) {}

  UpgradeStep plan() {
    choosePaths();
    UpgradeStep step;
    step.rebuildsTables = !difference_.droppedTables.empty() ||
                          std::any_of(paths_.begin(), paths_.end(),
                                      [](const TablePath& path) { return path.rebuild; });
    const bool reshapes =
        step.rebuildsTables || !hints_.tableRenames.empty() ||
        std::any_of(difference_.shared.begin(), difference_.shared.end(),
                    [](const SharedTable& table) {
                      return !table.renamedColumns.empty() || !table.droppedColumns.empty();
                    });
    writeSteps(step, reshapes);
    verify(step);
    return step;
  }

 private:
  // Decides each changed table's path on a private copy of the old schema, where each
  // alteration in place is tried: whatever SQLite refuses there, or leaves unlike the new
  // table, is rebuilt instead.
  void choosePaths() {
    ScratchSchema trial(before_.statements);
    for (auto statement = before_.statements.rbegin(); statement != before_.statements.rend();
         ++statement)
      if (statement->type == "trigger" || statement->type == "view")
        trial.run(dropStatement(*statement));
    for (const SchemaStatement* statement : difference_.droppedObjects)
      if (statement->type == "index")
        trial.run(dropStatement(*statement));
    for (const auto& [from, to] : hints_.tableRenames) trial.run(renameTable(from, to));
    for (const SchemaStatement* statement : difference_.droppedTables)
      trial.run(dropStatement(*statement));
    for (const SharedTable& table : difference_.shared) paths_.push_back(choosePath(table, trial));
  }

  TablePath choosePath(const SharedTable& table, const ScratchSchema& trial) const {
    // SQLite below 3.26 leaves a reference to a renamed table as it was.
    for (const auto& [from, to] : hints_.tableRenames)
      if (refersTo(table.oldName, from))
        return rebuilt("it refers to " + from + ", renamed " + to);
    if (table.unchanged())
      return {};
    std::vector<const ColumnFacts*> kept;
    for (const ColumnFacts& column : table.before->columns)
      if (std::find(table.droppedColumns.begin(), table.droppedColumns.end(), &column) ==
          table.droppedColumns.end())
        kept.push_back(&column);
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      const ColumnSource& column = table.columns[i];
      if (i < kept.size() ? column.from != kept[i] || !sameFacts(*column.from, *column.column)
                          : column.from != nullptr)
        return rebuilt("column '" + column.column->name + "' changes");
    }
    if (kept.size() > table.columns.size())
      return rebuilt("its columns change");
    if (!table.renamedColumns.empty() && hints_.minSdk < kRenameColumnSdk)
      return rebuilt("RENAME COLUMN needs API 30 (SQLite 3.25)");
    if (!table.droppedColumns.empty() && hints_.minSdk < kDropColumnSdk)
      return rebuilt("DROP COLUMN needs API 34 (SQLite 3.35)");
    for (std::size_t i = kept.size(); i < table.columns.size(); ++i) {
      const ColumnFacts& column = *table.columns[i].column;
      const std::string why =
          whyNotAdded(column, isForeignKeyColumn(target_, table.name, column.name));
      if (!why.empty())
        return rebuilt("new column '" + column.name + "' cannot be added in place: " + why);
    }

    // The new table as ADD COLUMN would leave it: its new columns taken out by SQLite, which
    // gives each one's definition as written, and added back.
    ScratchSchema reference;
    reference.run(table.after->sql);
    // A rename writes the new name as the ALTER statement gives it: renamed there and back, the
    // reference writes it so too.
    if (table.renamed()) {
      reference.run(renameTable(table.name, "tablewright_renamed"));
      reference.run(renameTable("tablewright_renamed", table.name));
    }
    for (const auto& [from, to] : table.renamedColumns) {
      reference.run(renameColumn(table.name, to, "tablewright_renamed"));
      reference.run(renameColumn(table.name, "tablewright_renamed", to));
    }
    std::vector<std::string> definitions(table.columns.size() - kept.size());
    for (std::size_t i = table.columns.size(); i-- > kept.size();) {
      const std::string with = reference.sqlOf(table.name);
      if (!reference.tryRun(alterTable(table.name) + " DROP COLUMN " +
                            quoted(table.columns[i].column->name)))
        return rebuilt("new column '" + table.columns[i].column->name +
                       "' cannot be added in place");
      definitions[i - kept.size()] = droppedDefinition(with, reference.sqlOf(table.name));
    }
    // SQLite holds ADD COLUMN to its strictest rules where the table has rows (a constant
    // default, one that passes the column's CHECK): a copy of the table with one row shows
    // whether each new column passes them.
    reference.run("CREATE TABLE tablewright_probe AS SELECT * FROM " + quoted(table.name));
    reference.run("INSERT INTO tablewright_probe DEFAULT VALUES");
    for (std::size_t i = 0; i < definitions.size(); ++i)
      if (!reference.tryRun("ALTER TABLE tablewright_probe ADD COLUMN " + definitions[i]))
        return rebuilt("new column '" + table.columns[kept.size() + i].column->name +
                       "' cannot be added in place: SQLite refuses it for a table that has rows");
    reference.run("DROP TABLE tablewright_probe");
    TablePath path;
    for (const auto& [from, to] : table.renamedColumns)
      path.alterations.push_back(renameColumn(table.name, from, to));
    for (const ColumnFacts* column : table.droppedColumns)
      path.alterations.push_back(alterTable(table.name) + " DROP COLUMN " + quoted(column->name));
    for (const std::string& definition : definitions) {
      reference.run(alterTable(table.name) + " ADD COLUMN " + definition);
      path.alterations.push_back(alterTable(table.name) + " ADD COLUMN " + definition);
    }
    trial.run("SAVEPOINT alteration");
    bool done = true;
    for (const std::string& alteration : path.alterations) done = done && trial.tryRun(alteration);
    if (done && trial.sqlOf(table.name) == reference.sqlOf(table.name)) {
      trial.run("RELEASE alteration");
      return path;
    }
    trial.run("ROLLBACK TO alteration");
    trial.run("RELEASE alteration");
    return rebuilt("its constraints change");
  }

  bool refersTo(const std::string& table, const std::string& parent) const {
    const auto keys = sqlite::prepare(
        old_.db(), "SELECT 1 FROM pragma_foreign_key_list(?1) WHERE \"table\" = ?2 COLLATE NOCASE");
    sqlite3_bind_text(keys.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(keys.get(), 2, parent.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite::step(keys.get());
  }

  static TablePath rebuilt(std::string reason) { return {true, std::move(reason), {}}; }

  void writeSteps(UpgradeStep& step, bool reshapes) const {
    std::vector<std::string> drops;
    if (reshapes) {
      for (auto statement = before_.statements.rbegin(); statement != before_.statements.rend();
           ++statement)
        if (statement->type == "trigger" || statement->type == "view")
          drops.push_back(dropStatement(*statement));
      addGroup(step,
               "Triggers and views go first and come back last: SQLite checks them against "
               "every table it renames or drops.",
               drops);
    } else {
      for (const SchemaStatement* statement : difference_.droppedObjects)
        if (statement->type != "index")
          drops.push_back(dropStatement(*statement));
      addGroup(step, "Triggers and views that change or go.", drops);
    }
    std::vector<std::string> indexDrops;
    for (const SchemaStatement* statement : difference_.droppedObjects)
      if (statement->type == "index" && !goesWithTable(statement->table))
        indexDrops.push_back(dropStatement(*statement));
    addGroup(step, "Indexes that change or go.", indexDrops);
    for (const auto& [from, to] : hints_.tableRenames)
      addGroup(step, from + " is renamed " + to + ".", {renameTable(from, to)});
    for (const SchemaStatement* statement : difference_.droppedTables) {
      addGroup(step, statement->name + " goes, with its rows.", {dropStatement(*statement)});
    }

    std::size_t shared = 0;
    for (const SchemaStatement& statement : after_.statements) {
      if (statement.type != "table")
        continue;
      if (std::find(difference_.addedTables.begin(), difference_.addedTables.end(), &statement) !=
          difference_.addedTables.end()) {
        addGroup(step, statement.name + " is new.", {statement.sql});
        continue;
      }
      if (shared >= difference_.shared.size() ||
          !sameName(difference_.shared[shared].name, statement.name))
        continue;
      const SharedTable& table = difference_.shared[shared];
      const TablePath& path = paths_[shared++];
      if (path.rebuild) {
        addGroup(step, table.name + " is rebuilt: " + path.reason + ".",
                 rebuildStatements(table, unusedName("new_" + table.name), old_, target_, hints_));
        step.rebuilds.push_back({table.name, path.reason});
      } else if (!path.alterations.empty()) {
        addGroup(step, table.name + " changes in place.", path.alterations);
      }
      if (!path.rebuild)
        addGroup(step, "Rows of " + table.name + " without a value get the one given for them.",
                 fillStatements(table, hints_));
    }

    std::vector<std::string> creations;
    for (const SchemaStatement& statement : after_.statements)
      if (statement.type == "index" && (isAdded(statement) || isRebuilt(statement.table)))
        creations.push_back(statement.sql);
    addGroup(step, "Indexes that are new, change, or went with their rebuilt table.", creations);
    creations.clear();
    for (const SchemaStatement& statement : after_.statements)
      if ((statement.type == "trigger" || statement.type == "view") &&
          (reshapes || isAdded(statement)))
        creations.push_back(statement.sql);
    addGroup(step,
             reshapes ? "Triggers and views, as the new schema has them."
                      : "Triggers and views that are new or change.",
             creations);
  }

  // The step, run on a private copy of the old schema, must give the new one: the same tables
  // holding and checking the same rows, and the same indexes, triggers and views.
  void verify(const UpgradeStep& step) const {
    ScratchSchema upgraded(before_.statements);
    for (const StepGroup& group : step.groups)
      for (const std::string& statement : group.statements) upgraded.run(statement);
    for (const SchemaStatement& statement : after_.statements) {
      const bool same = statement.type == "table"
                            ? upgraded.shapeOf(statement.name) == target_.shapeOf(statement.name)
                            : upgraded.sqlOf(statement.name) == statement.sql;
      if (!same)
        throw Failure("The upgrade would not give " + statement.type + " '" + statement.name +
                      "' as --to has it; please report this schema to the Tablewright developers");
    }
    for (const SchemaStatement& statement : before_.statements) {
      const std::string name = renamedName(statement.name);
      if (!upgraded.sqlOf(name).empty() && target_.sqlOf(name).empty())
        throw Failure("The upgrade would keep " + statement.type + " '" + name +
                      "', which --to does not have; please report this schema to the "
                      "Tablewright developers");
    }
  }

  std::string renamedName(const std::string& name) const {
    for (const auto& [from, to] : hints_.tableRenames)
      if (sameName(from, name))
        return to;
    return name;
  }

  static void addGroup(UpgradeStep& step, std::string comment,
                       std::vector<std::string> statements) {
    if (!statements.empty())
      step.groups.push_back({std::move(comment), std::move(statements)});
  }

  bool isAdded(const SchemaStatement& statement) const {
    return std::find(difference_.addedObjects.begin(), difference_.addedObjects.end(),
                     &statement) != difference_.addedObjects.end();
  }

  bool isRebuilt(const std::string& table) const {
    for (std::size_t i = 0; i < difference_.shared.size(); ++i)
      if (sameName(difference_.shared[i].name, table))
        return paths_[i].rebuild;
    return false;
  }

  // Whether an old index goes anyway, with the table it belongs to.
  bool goesWithTable(const std::string& table) const {
    for (const SchemaStatement* dropped : difference_.droppedTables)
      if (sameName(dropped->name, table))
        return true;
    for (std::size_t i = 0; i < difference_.shared.size(); ++i)
      if (sameName(difference_.shared[i].oldName, table))
        return paths_[i].rebuild;
    return false;
  }

  // A name for the rebuilt table that neither schema has.
  std::string unusedName(std::string name) const {
    while (!old_.sqlOf(name).empty() || !target_.sqlOf(name).empty()) name = "new_" + name;
    return name;
  }

  const ImportedSchema& before_;
  const ImportedSchema& after_;
  const UpgradeHints& hints_;
  SchemaDifference difference_;
  ScratchSchema old_;
  ScratchSchema target_;
  std::vector<TablePath> paths_;  // per shared table
};

}  // namespace

UpgradeStep planUpgrade(const ImportedSchema& before, const ImportedSchema& after,
                        const UpgradeHints& hints) {
  return Planner(before, after, hints).plan();
}

}  // namespace tw
