#include "emit/EmitHelpers.h"

#include "emit/TextForms.h"

namespace tw {

TableNames::TableNames(std::string_view tableName) {
  const std::string trimmed = trim(tableName);
  klass = FirstCapWord(trimmed);
  object = lower(trimmed);
  table = upper(trimmed);
}

void reserveLines(Lines& out, const FieldList& fields, int fixedLines, int linesPerRow) {
  constexpr std::size_t kBytesPerLine = 80;
  const auto lineCount = static_cast<std::size_t>(fixedLines + linesPerRow * fieldRowCount(fields));
  out.reserve(out.size() + lineCount, out.text().size() + lineCount * kBytesPerLine);
}

void addValueLines(Lines& out, const TableNames& names, const FieldList& fields) {
  const auto& [klass, object, table] = names;
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const std::string field = upper(fieldName(fields, r));
    out.add("values.put(OpenHelper.", table, "_", field, ", ", object, ".get", field, "());");
  }
}

void addQueryLines(Lines& out, const TableNames& names) {
  const auto& [klass, object, table] = names;
  out.add("Cursor cursor = database.query(OpenHelper.TABLE_", table, ",", object,
          "_cols, where, null, null, null, null);");
  out.add("if (cursor.getCount()>0){");
}

void addSetLines(Lines& out, const TableNames& names, const FieldList& fields) {
  const auto& [klass, object, table] = names;
  for (int r = 1; r <= fieldRowCount(fields); ++r) {
    const std::string field = upper(fieldName(fields, r));
    const std::string javaType = Sql2Android(fieldType(fields, r));
    out.add(object, ".set", field, "(cursor.get", javaType, "(cursor.getColumnIndex(OpenHelper.",
            table, "_", field, ")));");
  }
}

}  // namespace tw
