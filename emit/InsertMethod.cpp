#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addInsertMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  const KeyField key = rowIdKey(fields);
  // A key of text or of a real number is the caller's own value: no row id can go into it.
  const bool keyTakesRowId = !isTextKey(key) && key.javaType != "Double";
  reserveLines(out, fields, kInsertShape);
  out.add("public ", klass, " insert", klass, "(", klass, " ", object, "){");
  out.add("ContentValues values = new ContentValues();");
  addValueLines(out, names, fields);
  out.add("long insertId = database.insert(OpenHelper.TABLE_", table, ", null,values);");
  if (keyTakesRowId)
    out.add(object, ".set", key.field, "(insertId);");
  out.add("return ", object, ";");
  out.add("}");
}

Lines insertMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addInsertMethod, tableName, fields);
}

}  // namespace tw
