#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "emit/ScriptMethods.h"

namespace tw {

// Keyed on ID whatever the fields are called, so no field row is read.
void addDeleteMethod(Lines& out, std::string_view tableName, const FieldList& /*fields*/) {
  const auto [klass, object, table] = TableNames(tableName);
  out.add("public boolean delete", klass, "(", klass, " ", object, "){");
  out.add("String where = OpenHelper.", table, "_ID +\"=\"+ ", object, ".getID();");
  out.add("int result = database.delete(OpenHelper.TABLE_", table, ", where, null);");
  out.add("return (result==1);");
  out.add("}");
}

Lines deleteMethodLines(std::string_view tableName, const FieldList& fields) {
  return methodLines(addDeleteMethod, tableName, fields);
}

}  // namespace tw
