#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "text/TextForms.h"

namespace tw {

Lines defineHelperLines(std::string_view tableName, const FieldList& fields) {
  const std::string table = upper(trim(tableName));
  const std::string tableValue = lower(tableName);  // untrimmed: typed blanks stay in the quotes
  Lines out;
  reserveLines(out, fields, TextShape{1, 1, 72});
  out.add("public static final String", " ", " TABLE_", table, " = \"", tableValue, "\";");
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const std::string_view name = fields.RowCells(r).name;
    const std::string field = upper(name);
    const std::string value = lower(name);
    out.add("public static final String", " ", table, "_", field, " = \"", value, "\";");
  }
  return out;
}

}  // namespace tw
