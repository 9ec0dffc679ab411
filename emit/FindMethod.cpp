/*
 * Emits the Java method that returns the first row matching a where clause as an object, or null
 * when there is none.
 */
#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addFindMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  reserveLines(out, fields, kFindShape);
  out.add("public ", klass, " find", klass, "(String where){");
  addQueryLines(out, names);
  out.add(klass, " ", object, " = new ", klass, "();");
  // The cursor starts before the first row, so it must be moved before the set lines read from it.
  out.add("cursor.moveToFirst();");
  addSetLines(out, names, fields);
  out.add("return ", object, ";");
  out.add("} else return null;");
  out.add("}");
}

Lines findMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addFindMethod, tableName, fields);
}

}  // namespace tw
