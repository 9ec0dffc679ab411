#include "kotlin/KotlinFiles.h"
#include "kotlin/KotlinLayout.h"

namespace tw {

namespace {

std::string getter(const std::string& type) {
  if (type == "Long")
    return "getLong";
  if (type == "Double")
    return "getDouble";
  if (type == "String")
    return "getString";
  return "getBlob";
}

// How a row's value is read: NULL as null where the property takes it, and where it does not, a
// failure naming the column rather than the 0 or the empty text a cursor would give.
std::string readExpression(const KotlinColumn& column, std::size_t index) {
  const std::string at = "columns[" + std::to_string(index) + "]";
  const std::string& type = column.valueType;
  const bool mixed = column.description && column.description->mixed;
  const std::string read =
      mixed ? "textOf(cursor, " + at + ")" : "cursor." + getter(type) + "(" + at + ")";
  const bool readsNull = type == "String" || type == "ByteArray";
  if (column.nullable)
    return readsNull ? read : "if (cursor.isNull(" + at + ")) null else " + read;
  const std::string failure = "nullIn(" + kotlinString(column.cursorName) + ")";
  return readsNull ? read + " ?: " + failure
                   : "if (cursor.isNull(" + at + ")) " + failure + " else " + read;
}

// A key value as a selection argument, which Android binds as text: SQLite turns it back into a
// number for a column of numbers; a blob is matched by its hex form.
std::string keyArgument(const KotlinColumn& column, const std::string& value) {
  const std::string& type = column.valueType;
  if (type == "String")
    return value;
  if (type == "ByteArray")
    return "hex(" + value + ")";
  return value + ".toString()";
}

std::string keySelection(const KotlinTable& table) {
  std::string selection;
  for (const int index : table.key) {
    const KotlinColumn& column = table.columns[index];
    const std::string& name = column.description ? column.description->sqlForm : column.cursorName;
    if (!selection.empty())
      selection += " AND ";
    selection += column.valueType == "ByteArray" ? "hex(" + name + ") = ?" : name + " = ?";
  }
  return selection;
}

// The key is one value SQLite gave the row: an item not inserted yet has none.
bool keyedByRowId(const KotlinTable& table) {
  const KeyKind kind = table.description->keyKind;
  return kind == KeyKind::RowidAlias || kind == KeyKind::Rowid;
}

// A public function with an expression body whose signature wraps its parameters, one a line,
// where it does not fit on a line of its own.
void addFunction(Lines& lines, const std::string& name, const std::vector<std::string>& parameters,
                 const std::string& type, const std::string& head,
                 const std::vector<std::string>& arguments, const std::string& tail = "") {
  Lines signature;
  addCall(signature, "    ", "fun " + name, parameters, ": " + type + " =");
  if (signature.size() == 1) {
    addExpressionFunction(lines, "    ", std::string(signature[0].substr(4)), head, arguments,
                          tail);
    return;
  }
  lines.append(signature);
  addCall(lines, "        ", head, arguments, tail);
}

void addInsert(Lines& lines, const KotlinTable& table) {
  const std::string& item = table.className;
  const std::vector<std::string> arguments = {table.tableConstant, "null", "values(item)"};
  if (!keyedByRowId(table)) {
    addFunction(lines, "insert", {"item: " + item}, "Long", "db.insert", arguments);
    return;
  }
  lines.add("    fun insert(item: ", item, "): Long {");
  addCall(lines, "        ", "val rowId = db.insert", arguments, "");
  lines.add("        if (rowId != -1L) item.", table.columns[table.key[0]].name, " = rowId");
  lines.add("        return rowId");
  lines.add("    }");
}

// The key's values as find takes them, and as update and delete pass the item's.
std::vector<std::string> keyValues(const KotlinTable& table, const std::string& owner) {
  std::vector<std::string> values;
  for (const int index : table.key) values.push_back(owner + table.columns[index].name);
  return values;
}

// update and delete: by the row id where the item has one, by the declared key otherwise.
// `arguments` are the call's first ones, up to the key's.
void addByKey(Lines& lines, const KotlinTable& table, const std::string& function,
              std::vector<std::string> arguments) {
  const std::string& item = table.className;
  arguments.push_back("KEY_SELECTION");
  if (!keyedByRowId(table)) {
    arguments.push_back(callText("keyArguments", keyValues(table, "item.")));
    addFunction(lines, function, {"item: " + item}, "Int", "db." + function, arguments);
    return;
  }
  arguments.push_back("arrayOf(rowId.toString())");
  lines.add("    fun ", function, "(item: ", item, "): Int {");
  lines.add("        val rowId = item.", table.columns[table.key[0]].name, " ?: return 0");
  addCall(lines, "        ", "return db." + function, arguments, "");
  lines.add("    }");
}

void addFind(Lines& lines, const KotlinTable& table) {
  std::vector<std::string> parameters;
  for (const int index : table.key) {
    const KotlinColumn& column = table.columns[index];
    parameters.push_back(column.name + ": " + column.valueType);
  }
  const std::vector<std::string> values = keyValues(table, "");
  const std::string arguments =
      keyedByRowId(table) ? "arrayOf(" + keyArgument(table.columns[table.key[0]], values[0]) + ")"
                          : callText("keyArguments", values);
  addFunction(lines, "find", parameters, table.className + "?", "query",
              {"KEY_SELECTION", arguments}, ".firstOrNull()");
}

// The key's values as Android binds them: text.
void addKeyArguments(Lines& lines, const KotlinTable& table) {
  std::vector<std::string> parameters;
  std::vector<std::string> arguments;
  for (const int index : table.key) {
    const KotlinColumn& column = table.columns[index];
    parameters.push_back(column.name + ": " + column.valueType);
    arguments.push_back(keyArgument(column, column.name));
  }
  lines.add("");
  Lines signature;
  addCall(signature, "    ", "private fun keyArguments", parameters, " =");
  if (signature.size() == 1) {
    addExpressionFunction(lines, "    ", std::string(signature[0].substr(4)), "arrayOf", arguments);
    return;
  }
  lines.append(signature);
  addCall(lines, "        ", "arrayOf", arguments, "");
}

void addValues(Lines& lines, const KotlinTable& table) {
  lines.add("");
  lines.add("    private fun values(item: ", table.className, ") = ContentValues().apply {");
  for (const KotlinColumn& column : table.columns) {
    if (column.written)
      addCall(lines, "        ", "put", {column.constant, "item." + column.name}, "");
  }
  lines.add("    }");
}

void addQuery(Lines& lines, const KotlinTable& table) {
  const std::string& item = table.className;
  lines.add("");
  addCall(lines, "    ", "private fun query",
          {"selection: String?", "selectionArgs: Array<String>?"}, ": List<" + item + "> =");
  addCall(lines, "        ", "db.query",
          {table.tableConstant, "COLUMNS", "selection", "selectionArgs", "null", "null", "null"},
          "");
  lines.add("            .use { cursor ->");
  lines.add("                val columns = intArrayOf(");
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    lines.add("                    cursor.getColumnIndexOrThrow(",
              kotlinString(table.columns[i].cursorName), ")",
              i + 1 < table.columns.size() ? "," : "");
  lines.add("                )");
  lines.add("                val items = ArrayList<", item, ">(cursor.count)");
  lines.add("                while (cursor.moveToNext()) items.add(read(cursor, columns))");
  lines.add("                items");
  lines.add("            }");
  lines.add("");
  lines.add("    private fun read(cursor: Cursor, columns: IntArray) = ", item, "(");
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    lines.add("        ", readExpression(table.columns[i], i),
              i + 1 < table.columns.size() ? "," : "");
  lines.add("    )");
}

bool readsMixed(const KotlinTable& table) {
  for (const KotlinColumn& column : table.columns) {
    if (column.description && column.description->mixed)
      return true;
  }
  return false;
}

bool keyHoldsBytes(const KotlinTable& table) {
  for (const int index : table.key) {
    if (table.columns[index].valueType == "ByteArray")
      return true;
  }
  return false;
}

bool readsNotNull(const KotlinTable& table) {
  for (const KotlinColumn& column : table.columns) {
    if (!column.nullable)
      return true;
  }
  return false;
}

}  // namespace

std::string kotlinDataSource(const KotlinTable& table, std::string_view package) {
  const std::string& item = table.className;
  const bool writes = table.description->keyKind != KeyKind::None;
  Lines lines;
  lines.add("package ", kotlinPackage(package));
  lines.add("");
  if (writes)
    lines.add("import android.content.ContentValues");
  lines.add("import android.database.Cursor");
  lines.add("import android.database.sqlite.SQLiteDatabase");
  lines.add("");
  lines.add("class ", item, "DataSource(private val db: SQLiteDatabase) {");
  lines.add("");
  if (writes) {
    addInsert(lines, table);
    lines.add("");
    addByKey(lines, table, "update", {table.tableConstant, "values(item)"});
    lines.add("");
    addByKey(lines, table, "delete", {table.tableConstant});
    lines.add("");
    addFind(lines, table);
    lines.add("");
  }
  addFunction(lines, "findAll", {"selection: String?", "selectionArgs: Array<String>?"},
              "List<" + item + ">", "query", {"selection", "selectionArgs"});
  if (writes && !keyedByRowId(table))
    addKeyArguments(lines, table);
  if (writes)
    addValues(lines, table);
  addQuery(lines, table);
  if (readsMixed(table)) {
    lines.add("");
    lines.add("    // A real in full, where the cursor's own text of it holds six digits only.");
    lines.add("    private fun textOf(cursor: Cursor, column: Int): String? =");
    lines.add("        if (cursor.getType(column) == Cursor.FIELD_TYPE_FLOAT) {");
    lines.add("            cursor.getDouble(column).toString()");
    lines.add("        } else {");
    lines.add("            cursor.getString(column)");
    lines.add("        }");
  }
  if (keyHoldsBytes(table)) {
    lines.add("");
    lines.add(
        "    // Android binds selection arguments as text, so a blob key is matched by its hex.");
    lines.add(
        "    private fun hex(bytes: ByteArray) = bytes.joinToString(\"\") { \"%02X\".format(it) }");
  }
  if (readsNotNull(table)) {
    lines.add("");
    lines.add("    private fun nullIn(column: String): Nothing =");
    std::string message = kotlinString(table.description->sqlName + ".");
    message.pop_back();  // the closing quote: the literal goes on with the template
    lines.add("        throw IllegalStateException(", message,
              "$column is NULL, but the column is NOT NULL\")");
  }
  lines.add("");
  lines.add("    companion object {");
  if (writes)
    lines.add("        private const val KEY_SELECTION = ", kotlinString(keySelection(table)));
  lines.add("        private val COLUMNS = arrayOf(");
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    lines.add("            ", table.columns[i].constant, i + 1 < table.columns.size() ? "," : "");
  lines.add("        )");
  lines.add("    }");
  lines.add("}");
  return kotlinText(lines);
}

}  // namespace tw
