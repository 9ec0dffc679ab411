#include "java/DataSourceParts.h"

#include "java/JavaForms.h"

namespace tw::data_source {

namespace {

std::string keyOf(const Names& names, const std::string& object) {
  std::vector<std::string> getters;
  for (const KeyPart& part : names.key) getters.push_back(object + "." + getter(part.name) + "()");
  return joined(getters, ", ");
}

void valuesLines(JavaText& out, const TableDescription& table) {
  out.blank();
  out.line(1, "private static ContentValues valuesOf(", table.className, " item) {");
  out.line(2, "ContentValues values = new ContentValues();");
  for (const ColumnDescription& column : table.columns) {
    const std::string value = "item." + getter(column.property) + "()";
    if (column.generated)
      continue;
    // NOT NULL takes no null, so an unset value is left to the column's DEFAULT.
    if (!column.nullable && column.hasDefault) {
      out.line(2, "if (", value, " != null) {");
      out.line(3, "values.put(", helperConstant(column.constant), ", ", value, ");");
      out.line(2, "}");
    } else {
      out.line(2, "values.put(", helperConstant(column.constant), ", ", value, ");");
    }
  }
  out.line(2, "return values;");
  out.line(1, "}");
}

void keyArgsLines(JavaText& out, const Names& names) {
  std::vector<std::string> parameters;
  std::vector<std::string> arguments;
  for (const KeyPart& part : names.key) {
    parameters.push_back(part.type + " " + part.name);
    arguments.push_back(part.bytes ? "hex(" + part.name + ")"
                                   : "String.valueOf(" + part.name + ")");
  }
  out.blank();
  out.line(1, "private static String[] keyArgs(", joined(parameters, ", "), ") {");
  out.line(2, "return new String[] {", joined(arguments, ", "), "};");
  out.line(1, "}");
}

void hexLines(JavaText& out) {
  out.blank();
  out.line(1, "private static String hex(byte[] bytes) {");
  out.line(2, "if (bytes == null) {");
  out.line(3, "return null;");
  out.line(2, "}");
  out.line(2, "StringBuilder text = new StringBuilder();");
  out.line(2, "for (byte b : bytes) {");
  out.line(3, "text.append(String.format(\"%02X\", b));");
  out.line(2, "}");
  out.line(2, "return text.toString();");
  out.line(1, "}");
}

}  // namespace

void writeLines(JavaText& out, const Names& names) {
  const std::string& klass = names.klass;
  out.blank();
  out.line(1, "/** Inserts the item; gives the new row's id, or -1 when SQLite refuses it. */");
  out.line(1, "public long insert(", klass, " item) {");
  if (names.keyIsRowid) {
    out.line(2, "long rowId = db.insert(", names.table, ", null, valuesOf(item));");
    out.line(2, "if (rowId != -1) {");
    out.line(3, "item.", setter(names.key[0].name), "(rowId);");
    out.line(2, "}");
    out.line(2, "return rowId;");
  } else {
    out.line(2, "return db.insert(", names.table, ", null, valuesOf(item));");
  }
  out.line(1, "}");
  out.blank();
  out.line(1, "/** Writes the item over the row of its key; gives the number of rows changed. */");
  out.line(1, "public int update(", klass, " item) {");
  out.line(2, "return db.update(", names.table, ", valuesOf(item), WHERE_KEY,");
  out.line(4, "keyArgs(", keyOf(names, "item"), "));");
  out.line(1, "}");
  out.blank();
  out.line(1, "/** Deletes the row of the item's key; gives the number of rows deleted. */");
  out.line(1, "public int delete(", klass, " item) {");
  out.line(2, "return db.delete(", names.table, ", WHERE_KEY,");
  out.line(4, "keyArgs(", keyOf(names, "item"), "));");
  out.line(1, "}");
  out.blank();
  std::vector<std::string> parameters;
  std::vector<std::string> arguments;
  for (const KeyPart& part : names.key) {
    parameters.push_back(part.type + " " + part.name);
    arguments.push_back(part.name);
  }
  out.line(1, "/** The row of the key, or null when there is none. */");
  out.line(1, "public ", klass, " find(", joined(parameters, ", "), ") {");
  out.line(2, "List<", klass, "> items = query(WHERE_KEY, keyArgs(", joined(arguments, ", "),
           "));");
  out.line(2, "return items.isEmpty() ? null : items.get(0);");
  out.line(1, "}");
}

void writeHelperLines(JavaText& out, const TableDescription& table, const Names& names) {
  valuesLines(out, table);
  keyArgsLines(out, names);
  bool bytesKey = false;
  for (const KeyPart& part : names.key) bytesKey = bytesKey || part.bytes;
  if (bytesKey)
    hexLines(out);
}

}  // namespace tw::data_source
