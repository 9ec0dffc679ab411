#include "project/KeyFindings.h"

#include "emit/EmitHelpers.h"
#include "model/FieldList.h"
#include "project/ProjectSource.h"
#include "project/SqliteProbe.h"
#include "text/TextForms.h"

#include <algorithm>

namespace tw {

namespace {

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

std::optional<TableFacts> factsOf(std::string_view tableName,
                                  const std::vector<std::string>& entries,
                                  const TableFacts& given) {
  if (!given.columns.empty())
    return given;
  SqliteProbe probe;
  if (probe.run(dataTableCreateStatement(tableName, entries)))
    return std::nullopt;
  return probe.facts(lower(trim(tableName)));
}

}  // namespace

std::vector<Finding> keyFindings(std::string_view tableName,
                                 const std::vector<std::string>& entries, const TableFacts& given) {
  FieldList fields;
  fields.ReplaceEntries(entries);
  const KeyField key = rowIdKey(fields);
  if (key.javaType.empty())
    return {};
  const std::optional<TableFacts> facts = factsOf(tableName, entries, given);
  if (!facts)
    return {};
  std::vector<std::string> primaryKey;  // its columns' names in capitals
  for (const ColumnFacts& column : facts->columns) {
    if (column.keyPart > 0)
      primaryKey.push_back(upper(column.name));
  }
  const auto isTheKey = [&](std::string_view field) {
    return primaryKey.size() == 1 && primaryKey.front() == upper(trim(field));
  };
  int keyLine = 0;
  for (int r = 1; r < fields.RowCount() && keyLine == 0; ++r)
    keyLine = upper(fields.RowCells(r).name) == key.field ? r : 0;
  const std::string keyName = quoted(trim(fields.RowCells(keyLine).name));
  const bool partOfKey = std::find(primaryKey.begin(), primaryKey.end(),
                                   upper(trim(fields.RowCells(keyLine).name))) != primaryKey.end();

  std::vector<Finding> findings;
  if (key.javaType == "Long" && !(isTheKey(key.field) && facts->keyIsRowid))
    findings.push_back({keyLine, true,
                        "insert sets " + keyName +
                            " to the new row id, but it is not the table's INTEGER PRIMARY KEY: "
                            "the row keeps another id than its model",
                        "TW017"});
  if (!isTheKey(key.field))
    findings.push_back({keyLine, true,
                        "delete keys on " + keyName + ", which is " +
                            (partOfKey ? "only part of" : "not") +
                            " the table's primary key: it removes every row that shares its value",
                        "TW018"});
  const std::string first(fields.RowCells(1).name);
  if (!isTheKey(first))
    findings.push_back({1, true,
                        "update keys on the first field " + quoted(trim(first)) +
                            ", which is not the table's primary key: it changes every row that "
                            "shares its value",
                        "TW019"});
  return findings;
}

}  // namespace tw
