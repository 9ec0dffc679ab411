#include "java/JavaFiles.h"
#include "java/JavaForms.h"
#include "java/JavaText.h"
#include "project/JavaNames.h"

#include <algorithm>
#include <vector>

namespace tw {

namespace {

// The names one data source is written from, resolved once.
struct KeyPart {
  std::string name;    // the parameter and member
  std::string type;    // its Java type
  std::string column;  // the WHERE clause's side of it, a Java expression
  bool bytes = false;
};

struct DataSourceNames {
  std::string klass;         // the model class
  std::string table;         // OpenHelper.TABLE_...
  std::vector<KeyPart> key;  // empty for a table that is only read
  bool keyIsRowid = false;   // insert sets the key from the new row's id
};

std::string helperConstant(const std::string& constant) {
  return "OpenHelper." + constant;
}

DataSourceNames namesOf(const TableDescription& table) {
  DataSourceNames names{table.className,
                        helperConstant("TABLE_" + table.constant),
                        {},
                        table.keyKind == KeyKind::Rowid || table.keyKind == KeyKind::RowidAlias};
  if (table.keyKind == KeyKind::Rowid)
    names.key.push_back({table.rowidProperty, "Long", javaLiteral(table.rowidSqlName)});
  for (int index : table.key) {
    const ColumnDescription& column = table.columns[index];
    // A String argument cannot be a blob: a BLOB key is matched by its hex text instead.
    const bool bytes = column.type == ValueType::Bytes;
    const std::string constant = helperConstant(column.constant);
    names.key.push_back({column.property, javaType(column.type),
                         bytes ? "\"hex(\" + " + constant + " + \")\"" : constant, bytes});
  }
  return names;
}

// A cursor names a column by its name without SQL's quotes.
std::string cursorName(const ColumnDescription& column) {
  return column.sqlForm == column.sqlName ? helperConstant(column.constant)
                                          : javaLiteral(column.sqlName);
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

void columnsLines(JavaText& out, const TableDescription& table) {
  out.line(1, "private static final String[] COLUMNS = {");
  // SQLite names the rowid "rowid" in a result under any of its names; only an alias tells it
  // from a column of that name.
  if (table.keyKind == KeyKind::Rowid && table.rowidSqlName == "rowid")
    out.line(2, javaLiteral(table.rowidSqlName), ",");
  else if (table.keyKind == KeyKind::Rowid)
    out.line(2, javaLiteral(table.rowidSqlName + " AS " + table.rowidSqlName), ",");
  for (const ColumnDescription& column : table.columns)
    out.line(2, helperConstant(column.constant), ",");
  out.line(1, "};");
}

// One line per part of the key, each a column and its "= ?".
void whereKeyLines(JavaText& out, const DataSourceNames& names) {
  for (std::size_t i = 0; i < names.key.size(); ++i) {
    // A column written as a literal takes "= ?" into that literal.
    const std::string& column = names.key[i].column;
    const std::string head =
        column.back() == '"' ? column.substr(0, column.size() - 1) : column + " + \"";
    const std::string match = head + " = ?" + (i + 1 < names.key.size() ? " AND \"" : "\";");
    if (i == 0)
      out.line(1, "private static final String WHERE_KEY = ", match);
    else
      out.line(3, "+ ", match);
  }
}

void keyArgsLines(JavaText& out, const DataSourceNames& names) {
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

std::string keyOf(const DataSourceNames& names, const std::string& object) {
  std::vector<std::string> getters;
  for (const KeyPart& part : names.key) getters.push_back(object + "." + getter(part.name) + "()");
  return joined(getters, ", ");
}

void writeLines(JavaText& out, const DataSourceNames& names) {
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

void queryLines(JavaText& out, const TableDescription& table, const DataSourceNames& names) {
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

std::string dataSourceFile(const TableDescription& table, std::string_view package) {
  const DataSourceNames names = namesOf(table);
  const bool writes = !names.key.empty();
  bool bytesKey = false;
  for (const KeyPart& part : names.key) bytesKey = bytesKey || part.bytes;
  const std::string klass = names.klass + "DataSource";
  JavaText out;
  out.line(0, "package ", package, ";");
  out.blank();
  if (writes)
    out.line(0, "import android.content.ContentValues;");
  out.line(0, "import android.database.Cursor;");
  out.line(0, "import android.database.sqlite.SQLiteDatabase;");
  out.line(0, "import java.util.ArrayList;");
  out.line(0, "import java.util.List;");
  out.blank();
  // The table is named through its constant: its own name may hold anything, "*/" too.
  out.line(0, "/** Reads ", writes ? "and writes " : "", "the rows of {@link OpenHelper#TABLE_",
           table.constant, "}. */");
  out.line(0, "public class ", klass, " {");
  columnsLines(out, table);
  if (writes) {
    out.blank();
    whereKeyLines(out, names);
  }
  out.blank();
  out.line(1, "private final SQLiteDatabase db;");
  out.blank();
  out.line(1, "public ", klass, "(SQLiteDatabase db) {");
  out.line(2, "this.db = db;");
  out.line(1, "}");
  if (writes)
    writeLines(out, names);
  out.blank();
  out.line(1, "/** The rows that the selection picks, every row for a null selection. */");
  out.line(1, "public List<", names.klass, "> findAll(String selection, String[] selectionArgs) {");
  out.line(2, "return query(selection, selectionArgs);");
  out.line(1, "}");
  if (writes) {
    valuesLines(out, table);
    keyArgsLines(out, names);
  }
  queryLines(out, table, names);
  if (std::any_of(table.columns.begin(), table.columns.end(),
                  [](const ColumnDescription& column) { return column.mixed; }))
    textOfLines(out);
  if (bytesKey)
    hexLines(out);
  out.line(0, "}");
  return out.take();
}

}  // namespace tw
