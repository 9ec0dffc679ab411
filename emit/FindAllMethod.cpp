/*
 * Emits the Java method that returns a list of objects for the rows matching a where clause.
 */
#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addFindAllMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  reserveLines(out, fields, kFindAllShape);
  out.add("public List<", klass, "> findAll", klass, "(String where){");
  out.add("List<", klass, "> ", object, "s = new ArrayList<", klass, ">();");
  addQueryLines(out, names);
  // A new cursor stands before its first row, so moveToNext reaches that row too and no
  // moveToFirst is needed.
  out.add("while (cursor.moveToNext()){");
  out.add(klass, " ", object, " = new ", klass, "();");
  addSetLines(out, names, fields);
  out.add(object, "s.add(", object, ");");
  out.add("}");
  // Closes the if block that addQueryLines opened. The return follows it, so a query without rows
  // gives an empty list, not null.
  out.add("}");
  out.add("return ", object, "s;");
  out.add("}");
}

Lines findAllMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addFindAllMethod, tableName, fields);
}

}  // namespace tw
