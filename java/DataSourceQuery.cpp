#include "java/DataSourceParts.h"

#include "java/JavaForms.h"
#include "project/JavaNames.h"

#include <algorithm>

namespace tw::data_source {

namespace {

// A cursor names a column by its name without SQL's quotes.
std::string cursorName(const ColumnDescription& column) {
  return column.sqlForm == column.sqlName ? helperConstant(column.constant)
                                          : javaLiteral(column.sqlName);
}

void readLine(JavaText& out, const std::string& member, ValueType type, bool mixed) {
  const std::string index = member + "Index";
  const std::string read =
      mixed ? "textOf(cursor, " + index + ")" : "cursor." + cursorGetter(type) + "(" + index + ")";
  const std::string test = "item." + setter(member) + "(cursor.isNull(" + index + ")";
  if (JavaText::fits(4, test + " ? null : " + read + ");")) {
    out.line(4, test, " ? null : ", read, ");");
  } else {
    out.line(4, test);
    out.line(6, "? null : ", read, ");");
  }
}

void textOfLines(JavaText& out) {
  out.blank();
  out.line(1, "/** A real in full, where the cursor's own text of it holds six digits only. */");
  out.line(1, "private static String textOf(Cursor cursor, int index) {");
  out.line(2, "if (cursor.getType(index) == Cursor.FIELD_TYPE_FLOAT) {");
  out.line(3, "return String.valueOf(cursor.getDouble(index));");
  out.line(2, "}");
  out.line(2, "return cursor.getString(index);");
  out.line(1, "}");
}

}  // namespace

void queryLines(JavaText& out, const TableDescription& table, const Names& names) {
  const std::string& klass = names.klass;
  out.blank();
  out.line(1, "private List<", klass, "> query(String selection, String[] selectionArgs) {");
  out.line(2, "List<", klass, "> items = new ArrayList<>();");
  out.line(2, "try (Cursor cursor = db.query(", names.table, ", COLUMNS,");
  out.line(4, "selection, selectionArgs, null, null, null)) {");
  if (table.keyKind == KeyKind::Rowid)
    out.line(3, "int ", table.rowidProperty, "Index = cursor.getColumnIndexOrThrow(",
             javaLiteral(table.rowidSqlName), ");");
  for (const ColumnDescription& column : table.columns)
    out.line(3, "int ", column.property, "Index = cursor.getColumnIndexOrThrow(",
             cursorName(column), ");");
  out.line(3, "while (cursor.moveToNext()) {");
  out.line(4, klass, " item = new ", klass, "();");
  if (table.keyKind == KeyKind::Rowid)
    readLine(out, table.rowidProperty, ValueType::Long, false);
  for (const ColumnDescription& column : table.columns)
    readLine(out, column.property, column.type, column.mixed);
  out.line(4, "items.add(item);");
  out.line(3, "}");
  out.line(2, "}");
  out.line(2, "return items;");
  out.line(1, "}");
  if (std::any_of(table.columns.begin(), table.columns.end(),
                  [](const ColumnDescription& column) { return column.mixed; }))
    textOfLines(out);
}

}  // namespace tw::data_source
