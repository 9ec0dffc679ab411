#pragma once

#include <string_view>

#include "emit/Lines.h"
#include "model/FieldList.h"

namespace tw {

// Each emitter turns the table name, exactly as typed, and the field rows 1 .. RowCount - 1 of
// the field list into the lines of one Java text. None of them guards, clears or switches pages.

Lines defineHelperLines(std::string_view tableName, const FieldList& fields);     // "Define"
Lines createStatementLines(std::string_view tableName, const FieldList& fields);  // "Create"
Lines modelClassLines(std::string_view tableName, const FieldList& fields);       // "Model"
Lines columnArrayLines(std::string_view tableName, const FieldList& fields);      // "Columns"

Lines insertMethodLines(std::string_view tableName, const FieldList& fields);
Lines updateMethodLines(std::string_view tableName, const FieldList& fields);
Lines deleteMethodLines(std::string_view tableName, const FieldList& fields);
Lines findMethodLines(std::string_view tableName, const FieldList& fields);
Lines findAllMethodLines(std::string_view tableName, const FieldList& fields);

// The operations checked for "Script".
struct ScriptItems {
  bool insert = false;
  bool update = false;
  bool remove = false;
  bool find = false;
  bool findAll = false;
};

// "Script": the checked methods, always in the order insert, update, delete, find, find all.
Lines scriptLines(std::string_view tableName, const FieldList& fields, const ScriptItems& items);

}  // namespace tw
