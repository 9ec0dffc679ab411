#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addInsertMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  reserveLines(out, fields, kInsertShape);
  out.add("public ", klass, " insert", klass, "(", klass, " ", object, "){");
  out.add("ContentValues values = new ContentValues();");
  addValueLines(out, names, fields);
  out.add("long insertId = database.insert(OpenHelper.TABLE_", table, ", null,values);");
  out.add(object, ".setID(insertId);");
  out.add("return ", object, ";");
  out.add("}");
}

Lines insertMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addInsertMethod, tableName, fields);
}

}  // namespace tw
