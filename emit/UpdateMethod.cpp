#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"
#include "emit/TextForms.h"

namespace tw {

void addUpdateMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  const std::string key = upper(fields.RowCells(1).name);  // the first field is taken as the key
  reserveLines(out, fields, kUpdateShape);
  out.add("public int update", klass, "(", klass, " ", object, "){");
  out.add("ContentValues values = new ContentValues();");
  addValueLines(out, names, fields);
  out.add("String where = OpenHelper.", table, "_", key, " +\"=\"+ ", object, ".get", key, "();");
  out.add("int result = database.update(OpenHelper.TABLE_", table, ", values, where, null);");
  out.add("return result;");
  out.add("}");
}

Lines updateMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addUpdateMethod, tableName, fields);
}

}  // namespace tw
