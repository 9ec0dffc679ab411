#include "kotlin/KotlinNames.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tw {

namespace {

constexpr std::array<std::string_view, 28> kKeywords = {
    "as",     "break",     "class",  "continue", "do",        "else",  "false",
    "for",    "fun",       "if",     "in",       "interface", "is",    "null",
    "object", "package",   "return", "super",    "this",      "throw", "true",
    "try",    "typealias", "typeof", "val",      "var",       "when",  "while"};

// The types the generated files name unqualified: a model class of one of these names would
// hide it from every file of the package.
// clang-format off
constexpr std::array<std::string_view, 24> kTypesUsed = {
    "Any", "Array", "ArrayList", "Arrays", "Boolean", "ByteArray", "ContentValues", "Context",
    "Cursor", "Double", "IllegalStateException", "Int", "IntArray", "List", "Long", "Nothing",
    "OpenHelper", "Parcel", "Parcelable", "SQLiteDatabase", "SQLiteOpenHelper", "String", "Unit",
    "JvmField"};
// clang-format on

std::string quotedName(std::string_view name) {
  return "'" + std::string(name) + "'";
}

std::string typeName(ValueType type) {
  switch (type) {
    case ValueType::Long:
      return "Long";
    case ValueType::Double:
      return "Double";
    case ValueType::String:
      return "String";
    case ValueType::Bytes:
      return "ByteArray";
  }
  return "String";
}

}  // namespace

bool isKotlinKeyword(std::string_view word) {
  return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

std::string kotlinPackage(std::string_view package) {
  std::string declared;
  for (std::size_t start = 0; start <= package.size();) {
    const std::size_t end = std::min(package.find('.', start), package.size());
    const std::string_view part = package.substr(start, end - start);
    declared += (start == 0 ? "" : ".") +
                (isKotlinKeyword(part) ? "`" + std::string(part) + "`" : std::string(part));
    start = end + 1;
  }
  return declared;
}

std::string kotlinString(std::string_view text) {
  std::string literal = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        literal += "\\\"";
        break;
      case '\\':
        literal += "\\\\";
        break;
      case '$':
        literal += "\\$";
        break;
      case '\n':
        literal += "\\n";
        break;
      case '\r':
        literal += "\\r";
        break;
      case '\t':
        literal += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          literal += escaped;
        } else {
          literal += c;
        }
    }
  }
  return literal + "\"";
}

std::string memberReference(const KotlinColumn& column,
                            std::initializer_list<std::string_view> localNames) {
  const bool hidden =
      std::find(localNames.begin(), localNames.end(), column.name) != localNames.end();
  return hidden ? "this." + column.name : column.name;
}

KotlinTable kotlinTable(const TableDescription& table, std::vector<Finding>& warnings) {
  KotlinTable kotlin;
  kotlin.description = &table;
  kotlin.className = table.className;
  const std::string prefix = (table.view ? "view " : "table ") + quotedName(table.sqlName) + ": ";
  if (std::find(kTypesUsed.begin(), kTypesUsed.end(), kotlin.className) != kTypesUsed.end()) {
    kotlin.className += "_";
    warnings.push_back({0,
                        false,
                        prefix + "its Kotlin class is " + quotedName(kotlin.className) +
                            ", since " + quotedName(table.className) +
                            " names a type its files use",
                        {}});
  }
  kotlin.tableConstant = "OpenHelper.TABLE_" + table.constant;

  const auto inKey = [&](int index) {
    return std::find(table.key.begin(), table.key.end(), index) != table.key.end();
  };
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    const ColumnDescription& column = table.columns[i];
    KotlinColumn property;
    property.description = &column;
    property.name = column.property;
    if (isKotlinKeyword(column.property)) {
      property.name = "`" + column.property + "`";
      warnings.push_back({static_cast<int>(i) + 1,
                          false,
                          prefix + "column " + quotedName(column.sqlName) + " is written " +
                              property.name + " in Kotlin, a keyword of Kotlin's in backticks",
                          {}});
    }
    const bool key = inKey(static_cast<int>(i));
    // SQLite gives the row id on insert, so the item has none until then; a key declared
    // otherwise is what finds the row, so it cannot be null; a generated column has no value
    // until SQLite computes it.
    const bool rowidKey = key && table.keyKind == KeyKind::RowidAlias;
    property.nullable = rowidKey || column.generated || (column.nullable && !key);
    property.hasDefault = rowidKey || column.generated;
    property.isVal = column.generated || (key && table.keyKind == KeyKind::Declared);
    property.written = !column.generated;
    property.valueType = typeName(column.type);
    property.type = property.valueType + (property.nullable ? "?" : "");
    property.constant = "OpenHelper." + column.constant;
    property.cursorName = column.sqlName;
    kotlin.columns.push_back(property);
  }
  kotlin.key = table.key;
  if (table.keyKind == KeyKind::Rowid) {
    KotlinColumn rowid;
    rowid.name = isKotlinKeyword(table.rowidProperty) ? "`" + table.rowidProperty + "`"
                                                      : table.rowidProperty;
    rowid.valueType = "Long";
    rowid.type = "Long?";
    rowid.hasDefault = true;
    rowid.written = false;
    rowid.cursorName = table.rowidSqlName;
    // SQLite names the rowid "rowid" in a result under any of its names; only an alias tells it
    // from a column of that name.
    rowid.constant =
        kotlinString(rowid.cursorName == "rowid" ? rowid.cursorName
                                                 : rowid.cursorName + " AS " + rowid.cursorName);
    kotlin.key = {static_cast<int>(kotlin.columns.size())};
    kotlin.columns.push_back(rowid);
  }
  return kotlin;
}

}  // namespace tw
