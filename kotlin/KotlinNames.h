#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/TableDescription.h"
#include "project/TableFindings.h"

namespace tw {

// A column as the Kotlin files name and type it, decided once from its description.
struct KotlinColumn {
  const ColumnDescription* description = nullptr;
  std::string name;         // the property as Kotlin source names it: "price", "`in`"
  std::string valueType;    // "Long", "Double", "String" or "ByteArray"
  std::string type;         // the property's: the value type, with "?" where it is nullable
  bool nullable = true;     // the property may hold null (the type ends in "?")
  bool isVal = false;       // fixed once made: a declared key, or a generated column
  bool hasDefault = false;  // "= null": a value SQLite gives (the row id, a generated column)
  bool written = true;      // insert and update send it to SQLite
  std::string constant;     // "OpenHelper.PERSON_NAME", or the hidden rowid's name in quotes
  std::string cursorName;   // the column's name as a cursor reports it
};

struct KotlinTable {
  const TableDescription* description = nullptr;
  std::string className;              // the model class
  std::string tableConstant;          // "OpenHelper.TABLE_PERSON"
  std::vector<KotlinColumn> columns;  // the table's, then the rowid with KeyKind::Rowid
  std::vector<int> key;               // indexes into `columns`: the key's columns, or the rowid
};

// Resolves the Kotlin names of the table, adding one warning to `warnings` per name that Kotlin
// cannot take as the description gives it.
KotlinTable kotlinTable(const TableDescription& table, std::vector<Finding>& warnings);

// Kotlin's hard keywords, which a name can only be in backticks.
bool isKotlinKeyword(std::string_view word);

// The package as a Kotlin file declares it: a part that is a Kotlin keyword ("com.example.in")
// in backticks, as Kotlin reads a Java package of that name.
std::string kotlinPackage(std::string_view package);

// The text as a Kotlin string literal, quotes included: "$" escaped, so it is no template.
std::string kotlinString(std::string_view text);

// The property as a member function refers to it: `this.` before it where one of the function's
// own names would hide it.
std::string memberReference(const KotlinColumn& column,
                            std::initializer_list<std::string_view> localNames);

}  // namespace tw
