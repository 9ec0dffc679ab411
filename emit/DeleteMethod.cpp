/*
 * Emits the Java method that deletes one object's row, finding it by the key that rowIdKey
 * chooses. Only the where clause and its arguments differ between text keys and others.
 */
#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

void addDeleteMethod(Lines& out, std::string_view tableName, const FieldList& fields) {
  const auto [klass, object, table] = TableNames(tableName);
  const KeyField key = rowIdKey(fields);
  const std::string& field = key.field;
  out.add("public boolean delete", klass, "(", klass, " ", object, "){");
  // When no field row is the key, its Java type is empty, so the fallback ID takes the other
  // branch and is joined into the clause.
  if (isTextKey(key)) {
    out.add("String where = OpenHelper.", table, "_", field, " + \"=?\";");
    out.add("int result = database.delete(OpenHelper.TABLE_", table, ", where, new String[]{ ",
            object, ".get", field, "() });");
  } else {
    out.add("String where = OpenHelper.", table, "_", field, " +\"=\"+ ", object, ".get", field,
            "();");
    out.add("int result = database.delete(OpenHelper.TABLE_", table, ", where, null);");
  }
  // The emitted method reports true only when exactly one row was removed; zero or several give
  // false.
  out.add("return (result==1);");
  out.add("}");
}

Lines deleteMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addDeleteMethod, tableName, fields);
}

}  // namespace tw
