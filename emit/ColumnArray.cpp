#include "emit/EmitHelpers.h"
#include "emit/Emitters.h"
#include "text/TextForms.h"

namespace tw {

Lines columnArrayLines(std::string_view tableName, const FieldList& fields) {
  const std::string object = lower(trim(tableName));
  const std::string table = upper(trim(tableName));
  const int last = fieldRowCount(fields);
  Lines out;
  reserveLines(out, fields, TextShape{1, 1, 40});
  out.add("private static final String[] ", object, "_cols = {");
  for (int r = 1; r < last; ++r) {
    out.add("OpenHelper. ", table, "_", upper(fields.RowCells(r).name), ", ");
  }
  out.add("OpenHelper. ", table, "_", upper(fields.RowCells(last).name), "};");
  return out;
}

}  // namespace tw
