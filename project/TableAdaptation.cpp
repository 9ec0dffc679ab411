#include "project/TableAdaptation.h"

#include "emit/EmitHelpers.h"
#include "emit/JavaNamesAndTypes.h"
#include "project/SqliteProbe.h"
#include "schema/FieldTypes.h"
#include "schema/NameChecks.h"

#include <algorithm>
#include <array>
#include <map>

namespace tw {

namespace {

// The names the written files declare or import besides the tables' own: a model class of one
// of these names would hide them.
constexpr std::array<std::string_view, 17> kTakenClassNames = {
    "ArrayList",    "ContentValues",  "Context",          "Cursor",   "Double", "List",
    "Long",         "Object",         "OpenHelper",       "Override", "Parcel", "Parcelable",
    "SQLException", "SQLiteDatabase", "SQLiteOpenHelper", "String",   "System"};

// The locals and the field of the data-access methods: a model object of one of these names
// would clash with them.
constexpr std::array<std::string_view, 5> kTakenObjectNames = {"cursor", "database", "result",
                                                               "values", "where"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Quotes, backslashes and bytes outside printable ASCII cannot stand in the Java strings of the
// constants as they are written.
bool printableInJavaString(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 32 && c < 127 && c != '"' && c != '\\'; });
}

// Every byte that cannot stand in a Java name becomes "_", and a name that starts with a digit
// gets a "_" before it.
std::string javaNameOf(std::string_view sqlName) {
  std::string name;
  for (char c : sqlName) {
    const bool keeps =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    name += keeps ? c : '_';
  }
  if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
    name.insert(0, "_");
  return name;
}

// Whether SQL needs the name quoted: it takes bare only an ASCII letter or "_" first, then
// letters, digits and "_", and no keyword of SQLite's.
bool needsSqlQuotes(std::string_view name) {
  const auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const bool plain = !name.empty() && letter(name[0]) &&
                     std::all_of(name.begin(), name.end(),
                                 [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
  return !plain || isSqliteKeyword(name);
}

// The constant's value: the name in lower case as the window writes it, in SQL's double quotes
// (escaped for the Java string) where SQL cannot take it bare.
std::string sqlValue(std::string_view name) {
  return needsSqlQuotes(name) ? "\\\"" + lower(name) + "\\\"" : lower(name);
}

std::string whySqlQuotes(std::string_view name) {
  return isSqliteKeyword(name) ? "an SQLite keyword" : "not a plain SQL name";
}

std::string entry(std::string_view type, std::string_view name) {
  return std::string(type) + "=" + std::string(name);
}

}  // namespace

std::optional<AdaptedTable> adaptTable(const SourceTable& source, std::vector<Finding>& warnings,
                                       SqliteProbe& probe) {
  // A table left out is reported by that alone: none of its adaptations is written.
  const std::size_t warningsBefore = warnings.size();
  auto leaveOut = [&](int line, const std::string& why) {
    warnings.resize(warningsBefore);
    warnings.push_back({line, false, "table " + quoted(trim(source.name)) + " left out: " + why});
    return std::nullopt;
  };
  // A database holds many tables in one file, so each warning names its table.
  auto adapted = [&](int line, const std::string& what) {
    warnings.push_back({line, false, "table " + quoted(trim(source.name)) + ": " + what});
  };

  const std::string tableName = trim(source.name);
  if (tableName.empty())
    return leaveOut(0, "it has no name");
  if (!printableInJavaString(tableName))
    return leaveOut(0, "its name holds a quote, a backslash or a byte outside printable ASCII");
  AdaptedTable table;
  table.javaName = javaNameOf(tableName);
  if (isJavaKeyword(lower(table.javaName)) || among(kTakenObjectNames, lower(table.javaName)) ||
      among(kTakenClassNames, FirstCapWord(table.javaName)))
    table.javaName += "_";
  if (table.javaName != tableName)
    adapted(0, "table name " + quoted(tableName) + " is written " + quoted(table.javaName) +
                   " in Java");
  table.tableValue = sqlValue(tableName);
  if (needsSqlQuotes(tableName))
    adapted(0, "table name " + quoted(tableName) + " is quoted in SQL: " + whySqlQuotes(tableName));

  FieldList fields;
  fields.ReplaceEntries(source.entries);
  std::vector<std::string> javaEntries;
  std::vector<std::string> createEntries;
  std::map<std::string, int> sqlNames;   // SQLite compares names without ASCII case
  std::map<std::string, int> javaNames;  // the constants and accessors use the upper form
  for (int r = 1; r < fields.RowCount(); ++r) {
    const FieldList::Cells cells = fields.RowCells(r);
    const std::string name = trim(cells.name);
    if (name.empty())
      return leaveOut(r, "field " + std::to_string(r) + " has no name");
    if (!printableInJavaString(name))
      return leaveOut(r, "field name " + quoted(name) +
                             " holds a quote, a backslash or a byte outside printable ASCII");
    if (!printableInJavaString(cells.type))
      return leaveOut(r, "type " + quoted(cells.type) +
                             " holds a quote, a backslash or a byte outside printable ASCII");
    if (name != cells.name)
      adapted(r, "blanks around the field name " + quoted(cells.name) + " are dropped");
    std::string javaName = javaNameOf(name);
    if (isJavaKeyword(lower(javaName)))
      javaName += "_";
    if (javaName != name)
      adapted(r, "field name " + quoted(name) + " is written " + quoted(javaName) + " in Java");
    if (needsSqlQuotes(name))
      adapted(r, "field name " + quoted(name) + " is quoted in SQL: " + whySqlQuotes(name));
    if (const auto [first, isNew] = sqlNames.emplace(upper(name), r); !isNew)
      return leaveOut(r, "field name " + quoted(name) + " repeats the field of line " +
                             std::to_string(first->second));
    if (const auto [first, isNew] = javaNames.emplace(upper(javaName), r); !isNew)
      return leaveOut(r, "field name " + quoted(name) + " gives the Java name of line " +
                             std::to_string(first->second));

    std::string javaType(cells.type);
    if (Sql2Android(cells.type) == cells.type) {
      javaType = fieldTypeFor(cells.type).item;
      adapted(r, "type " + quoted(cells.type) + " is none of the type box's, so Java reads it as " +
                     Sql2Android(javaType));
    }
    javaEntries.push_back(entry(javaType, javaName));
    createEntries.push_back(entry(cells.type, javaName));
    table.columnValues.push_back(sqlValue(name));
    table.quotedColumns.push_back(needsSqlQuotes(name) ? lower(name) : std::string());
  }
  table.javaFields.ReplaceEntries(std::move(javaEntries));
  table.createFields.ReplaceEntries(std::move(createEntries));

  if (auto failure = probe.tryCreate(adaptedCreateStatement(table)))
    return leaveOut(0, "SQLite refuses its CREATE statement: " + *failure);

  // insert sets the key from the new row id and delete removes by it, so both need a key the
  // emitters can find; update keys on the first field, which must then be that same key, or it
  // would change every row that shares the first field's value.
  const KeyField key = rowIdKey(table.javaFields);
  const bool hasKey = !key.javaType.empty();
  const bool updatesByKey = hasKey && firstFieldKey(table.javaFields).field == key.field;
  table.methods = {hasKey, updatesByKey, hasKey, true, true};
  if (!hasKey)
    adapted(0,
            "no field named id and no single INTEGER PRIMARY KEY, so the insert, update and "
            "delete methods are left out");
  if (hasKey && !updatesByKey)
    adapted(1,
            "the first field, on which update keys, is not the key, so the update method is "
            "left out");
  return table;
}

std::string adaptedCreateStatement(const AdaptedTable& table) {
  auto sqlText = [](const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (value[i] != '\\')
        text += value[i];
    }
    return text;
  };
  std::string sql = "CREATE TABLE " + sqlText(table.tableValue) + " (";
  const FieldList& fields = table.createFields;
  for (int r = 1; r < fields.RowCount(); ++r) {
    sql += sqlText(table.columnValues[r - 1]) + " " + upper(fields.RowCells(r).type) +
           (r + 1 < fields.RowCount() ? ", " : ")");
  }
  return sql;
}

}  // namespace tw
