#pragma once

#include <optional>
#include <string>
#include <vector>

#include "emit/Emitters.h"
#include "model/FieldList.h"
#include "project/SqliteProbe.h"
#include "project/TableFindings.h"
#include "project/TableSources.h"

namespace tw {

// A table as project writes it: names that Java and SQLite both take, Java types that compile,
// and the methods its key can serve. The emitters run on these forms; the constants' values
// keep the SQL names.
struct AdaptedTable {
  std::string javaName;    // the table name the emitters get
  std::string tableValue;  // the value of TABLE_<NAME>, quoted for SQL where it must be
  FieldList javaFields;    // adapted names, each type one of the seven of the type box
  FieldList createFields;  // adapted names, the SQL types as given
  std::vector<std::string> columnValues;   // the value of each column's constant
  std::vector<std::string> quotedColumns;  // per column: its name as a cursor reports it when
                                           // SQL needs it quoted, otherwise empty
  ScriptItems methods;  // the methods whose code compiles and runs for this table
};

// Adapts the table, adding to `warnings` one warning per adaptation. Gives nothing, with a
// warning saying why, for a table that cannot be served.
// `probe` tries the table's CREATE statement out.
std::optional<AdaptedTable> adaptTable(const SourceTable& table, std::vector<Finding>& warnings,
                                       SqliteProbe& probe);

// The text of the SQL statement the table's Create constant yields at run time.
std::string adaptedCreateStatement(const AdaptedTable& table);

}  // namespace tw
