/*
 * Emits the Java method that stores an object's values in its existing row and returns the number
 * of rows changed.
 */
#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addUpdateMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const TableNames names(tableName);
  const auto& [klass, object, table] = names;
  // Unlike delete, update looks for its row by the first field, whatever its name or type, so the
  // order of the fields decides the key.
  const KeyField key = firstFieldKey(fields);
  const std::string& field = key.field;
  reserveLines(out, fields, kUpdateShape);
  out.add("public int update", klass, "(", klass, " ", object, "){");
  out.add("ContentValues values = new ContentValues();");
  // The key column is among these values too; it is set to the same value that the where clause
  // compares with.
  addValueLines(out, names, fields);
  if (isTextKey(key)) {
    // For a text field "code" of table "shop" the clause is SHOP_CODE + "=?", and the getter's
    // value fills the mark.
    out.add("String where = OpenHelper.", table, "_", field, " + \"=?\";");
    out.add("int result = database.update(OpenHelper.TABLE_", table,
            ", values, where, new String[]{ ", object, ".get", field, "() });");
  } else {
    out.add("String where = OpenHelper.", table, "_", field, " +\"=\"+ ", object, ".get", field,
            "();");
    out.add("int result = database.update(OpenHelper.TABLE_", table, ", values, where, null);");
  }
  out.add("return result;");
  out.add("}");
}

Lines updateMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addUpdateMethod, tableName, fields);
}

}  // namespace tw
