#include "project/ProjectSource.h"

#include "model/FieldList.h"
#include "project/JavaNames.h"
#include "project/SqliteProbe.h"
#include "text/TextForms.h"

#include <set>

namespace tw {

ProjectSource sourceOfSchema(const ImportedSchema& schema, const std::string& path) {
  ProjectSource source;
  for (const SchemaStatement& statement : schema.statements)
    source.statements.push_back({statement, path});
  source.userVersion = schema.userVersion;
  return source;
}

std::string dataTableCreateStatement(std::string_view tableName,
                                     const std::vector<std::string>& entries) {
  FieldList fields;
  fields.ReplaceEntries(entries);
  std::string sql = "CREATE TABLE " + sqlForm(lower(trim(tableName))) + " (";
  for (int r = 1; r < fields.RowCount(); ++r) {
    const FieldList::Cells cells = fields.RowCells(r);
    sql += sqlForm(lower(trim(cells.name))) + " " + upper(cells.type) +
           (r + 1 < fields.RowCount() ? ", " : "");
  }
  return sql + ")";
}

ProjectSource sourceOfDataTables(const std::vector<SourceTable>& tables,
                                 std::vector<ProjectWarning>& warnings) {
  ProjectSource source;
  SqliteProbe probe;
  std::set<std::string> names;  // SQLite compares names without ASCII case
  for (const SourceTable& table : tables) {
    const std::string name = lower(trim(table.name));
    auto leaveOut = [&](const std::string& why) {
      warnings.push_back(
          {table.origin,
           {0,
            false,
            "table '" + name + "' left out: " + why + "; no file and no CREATE is written for it",
            {}}});
    };
    if (name.empty() || table.entries.empty()) {
      leaveOut(name.empty() ? "it has no name" : "it has no fields");
      continue;
    }
    FieldList fields;
    fields.ReplaceEntries(table.entries);
    int unnamed = 0;
    for (int r = 1; r < fields.RowCount() && unnamed == 0; ++r)
      unnamed = trim(fields.RowCells(r).name).empty() ? r : 0;
    if (unnamed > 0) {
      leaveOut("field " + std::to_string(unnamed) + " has no name");
      continue;
    }
    const std::string sql = dataTableCreateStatement(name, table.entries);
    if (const auto refusal = probe.tryCreate(sql)) {
      leaveOut("SQLite refuses its CREATE statement: " + *refusal);
      continue;
    }
    if (!names.insert(upper(name)).second) {
      leaveOut("an earlier table file gives a table of the same name");
      continue;
    }
    source.statements.push_back({{"table", name, name, sql}, table.origin});
  }
  return source;
}

}  // namespace tw
