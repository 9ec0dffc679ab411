#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "text/TextForms.h"

namespace tw {

Lines createStatementLines(std::string_view tableName, const FieldList& fields) {
  const std::string table = upper(trim(tableName));
  const int last = fieldRowCount(fields);
  Lines out;
  reserveLines(out, fields, TextShape{2, 1, 48});
  out.add("private static final String TABLE_CREATE_", table, " = ");
  out.add(" \"CREATE TABLE \"+ TABLE_", table, " +\" (\"+");
  for (int r = 1; r < last; ++r) {
    const auto [type, name] = fields.RowCells(r);
    out.add(table, "_", upper(name), " + \" ", upper(type), ", \"+");
  }
  const auto [lastType, lastName] = fields.RowCells(last);
  out.add(table, "_", upper(lastName), " + \" ", upper(lastType), ")\";");
  return out;
}

}  // namespace tw
